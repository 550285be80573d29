// The Share window as the user reaches it from the main window: styles, chats and their
// limits, the messages and their Copy buttons, following Generate, presets and Clear, and the
// choices it keeps between openings.
#include "presetaboutsupport.h"
#include "sharetestsupport.h"
#include "uitestsupport.h"

#include "chattarget.h"
#include "controls.h"
#include "emoticon.h"
#include "plaintextcopy.h"
#include "presets.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "sharestyle.h"
#include "sharewindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

// Settings section that holds the Share window's stored choices; the tests write and read the keys
// Style, Chat, CustomLimit, CustomForeground and CustomBackground in it.
const QString ShareSection = u"Share"_s;

// The count label's exact text while there is no result, both before any Generate or preset and
// again after Clear.
const QString NoPicture = u"No picture yet: type a text and press Generate Mosaigram, or load a "
                          "preset, in the main window."_s;

// Catalogue positions.
constexpr int OpenMouthed = 1;
// generate() uses Angry as the foreground and OpenMouthed as the background unless told otherwise.
// So a plain generate draws the letter cells in one emoticon and the rest in the other.
constexpr int Angry = 6;
// RedHeart and Star are used together where the emoji text carries a heart with its selector,
// which Mastodon counts as one character.
constexpr int RedHeart = 15;
constexpr int Star = 17;

// Fixture for one test: the fields must stay in this order. program is constructed first, main is
// then the started window, and shareItem can only be found once start() has built the menus.
struct ShareProgram {
    ProgramFixture program;
    Main &main = program.start();
    QAction &shareItem = *program.find<QAction>(u"FileMenu_Share"_s);

    // Chooses "&Share..." as the user does and returns the window that is open afterwards.
    ShareWindow *openShare()
    {
        // Triggering the menu action goes through the same slot as the user's choice. The window
        // comes back from main afterwards, so a second call yields whatever window main now holds.
        shareItem.trigger();
        return main.shareWindow();
    }
    // The pickers are set before the text and the click, so the result is drawn with exactly these
    // picks. Tests that change the pickers later rely on that.
    void generate(const QString &text, int foreground = Angry, int background = OpenMouthed)
    {
        selectPosition(program.find<QComboBox>(u"FGCombo"_s), foreground);
        selectPosition(program.find<QComboBox>(u"BGCombo"_s), background);
        transText(main)->setPlainText(text);
        QTest::mouseClick(goBtn(main), Qt::LeftButton);
    }
    void loadPreset(int slot)
    {
        // Skips the Presets window and hands the slot's stored rows, picks and size straight to
        // ApplyPreset, as a Load would.
        const Preset &preset = PresetTable::slot(slot);
        main.ApplyPreset(preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
                         preset.PresetHeight);
    }
    // Read before and after sharing to show that the Share window never rewrites the main window's
    // result.
    QString resultText() const { return program.find<QPlainTextEdit>(u"ResText"_s)->toPlainText(); }
};

// Looks up the named label in the share window and returns its text for exact comparison.
QString labelText(const ShareWindow *share, const QString &name)
{
    return control<QLabel>(share, name)->text();
}

// The messages the window shows, as the user reads them from the boxes.
QStringList shownParts(const ShareWindow *share)
{
    // Boxes are numbered from 1 upward and the loop stops at the first missing number. With no
    // result it returns an empty list, and a gap in the numbering would hide every later box.
    QStringList parts;
    for (int number = 1;; ++number) {
        auto *box = share->findChild<PlainTextBox *>(u"PartText%1"_s.arg(number));
        if (box == nullptr)
            return parts;
        // shownText is taken as the text the user reads, which is what Copy is checked against.
        parts << box->shownText();
    }
}

// Collects the per-message Copy buttons by name prefix. CopyAllBtn does not start with "CopyBtn",
// so it is never counted here.
QStringList copyButtons(const ShareWindow *share)
{
    QStringList names;
    for (const QPushButton *button : share->findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(u"CopyBtn"_s))
            names << button->objectName();
    }
    return names;
}

// What the system clipboard holds: its formats, and the text.
QStringList clipboardFormats()
{
    // A null mime data gives an empty list rather than a crash. Copy tests expect exactly one
    // format, text/plain.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr ? data->formats() : QStringList();
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// The settings file as the last write left it: every write puts a new file in place of the old
// one, so a write shows as another file number or time.
QString settingsFileIdentity()
{
    // Zero-initialised so that no field holds stale values if stat fails.
    struct stat info {
    };
    // No file yet, or any other stat failure, yields an empty string. The typing test checks for
    // that before it relies on the identity.
    if (::stat(QFile::encodeName(settingsFilePath(SettingsKeys::Application)).constData(), &info) !=
        0)
        return QString();
    // Inode number and the nanosecond part of the modification time, for example "4711:123456789".
    // A file put in place of the old one changes the inode even within the same second.
    return QString::number(info.st_ino) + u':' + QString::number(info.st_mtim.tv_nsec);
}

} // namespace

// Each slot builds its own ShareProgram, so no window or result carries over between tests.
class ShareTest : public QObject
{
    Q_OBJECT

private slots:
    // Emptied before every test so that the clipboard checks see only what this test's Copy put
    // there.
    void init() { QGuiApplication::clipboard()->clear(); }

    void opensFromTheFileMenuOnceAtATime()
    {
        ShareProgram program;
        // Menu text and shortcut as the user sees them.
        QCOMPARE(program.shareItem.text(), u"&Share..."_s);
        QCOMPARE(program.shareItem.shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));

        // A QPointer so that the later deletion can be observed instead of leaving a dangling
        // pointer.
        QPointer<ShareWindow> share = program.openShare();
        QVERIFY(share);
        QVERIFY(share->isVisible());
        QCOMPARE(share->windowTitle(), u"Share Mosaigram"_s);
        // A second choice brings the same window forward.
        QCOMPARE(program.openShare(), share.data());
        // Only one ShareWindow child exists after two choices.
        QCOMPARE(program.main.findChildren<ShareWindow *>().size(), 1);

        // Closing the main window closes it too.
        program.main.close();
        // The window's deletion arrives as a posted deferred delete, so those events are flushed
        // before the guard is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!share);
    }

    // With two Mastodon messages there are two text and Copy pairs. They sit between Copy All and
    // the picture buttons, in message order.
    void tabGoesThroughTheChoicesThenEveryMessageThenThePictureButtons()
    {
        ShareProgram program;
        // Two Mastodon posts (Mastodon counts each heart with its selector as one character).
        program.generate(u"HAPPY BIRTHDAY\nTO YOU\nAND MANY MORE"_s, RedHeart, Star);
        ShareWindow *share = program.openShare();
        choose(share, u"ChatCombo"_s, u"mastodon"_s);
        choose(share, u"StyleCombo"_s, u"emoji"_s);
        QCOMPARE(
            tabOrderFrom(control<QWidget>(share, u"StyleCombo"_s)),
            QStringList({u"StyleCombo"_s, u"ChatCombo"_s, u"ScaleSpin"_s, u"TransparentCheck"_s,
                         u"CopyAllBtn"_s, u"PartText1"_s, u"CopyBtn1"_s, u"PartText2"_s,
                         u"CopyBtn2"_s, u"SavePictureBtn"_s, u"CopyPictureBtn"_s, u"CloseBtn"_s}));
    }

    // A custom chat enables the limit box, so a small limit of 50 can force the preset into
    // several messages.
    void presetAsEmojiCutForASmallLimit()
    {
        ShareProgram program;
        program.loadPreset(1);
        const Preset &preset = PresetTable::slot(1);
        ShareWindow *share = program.openShare();
        choose(share, u"StyleCombo"_s, u"emoji"_s);
        choose(share, u"ChatCombo"_s, u"custom"_s);
        auto *limit = control<QSpinBox>(share, u"LimitSpin"_s);
        QVERIFY(limit->isEnabled());
        limit->setValue(50);

        // Every preset row written in the preset's own emoji, one row a line.
        const CellTexts cells =
            catalogueCellTexts(ShareStyle::Emoji, preset.PresetFG, preset.PresetBG);
        QStringList rows = preset.PresetRows.split(u"\r\n"_s);
        // '1' first becomes a placeholder. Replacing '0' with the background text therefore cannot
        // alter digits inside the foreground text, which is put in last.
        for (QString &row : rows)
            row.replace(u'1', u'\x01')
                .replace(u'0', cells.background)
                .replace(u"\x01"_s, cells.foreground);
        // Each row fits within 50 on its own, so cutting only at row ends is possible.
        QVERIFY(rows.first().size() <= 50);
        // More than twice the limit in total means two messages of at most 50 cannot hold it. That
        // is why at least three parts are expected.
        QVERIFY(rows.join(u'\n').size() > 2 * 50);

        const QStringList parts = shownParts(share);
        QVERIFY(parts.size() >= 3);
        // The count label gives the number of boxes shown, and share->parts() must agree with the
        // boxes.
        QCOMPARE(labelText(share, u"CountLabel"_s), u"%1 messages"_s.arg(parts.size()));
        QCOMPARE(parts, share->parts());
        // Every part stays within the limit as QString counts it, and its label reports that same
        // size.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QVERIFY2(parts[i].size() <= 50, qPrintable(QString::number(parts[i].size())));
            QCOMPARE(labelText(share, u"PartLabel%1"_s.arg(i + 1)),
                     u"Message %1: %2 characters"_s.arg(i + 1).arg(parts[i].size()));
        }
        // Whole rows, in order, none lost (a preset has no empty row to drop).
        QCOMPARE(parts.join(u'\n').split(u'\n'), rows);
        // The whole picture is the rows joined by bare newlines, with no CR.
        QCOMPARE(share->wholePicture(), rows.join(u'\n'));
        // The emoji boxes draw in colour.
        QCOMPARE(control<QPlainTextEdit>(share, u"PartText1"_s)->font().families().value(0),
                 u"Noto Color Emoji"_s);
    }

    void copyPutsPlainTextOfOnePartOnTheClipboard()
    {
        ShareProgram program;
        // Two Mastodon posts: Mastodon counts each heart with its selector as one character.
        program.generate(u"HAPPY BIRTHDAY\nTO YOU\nAND MANY MORE"_s, RedHeart, Star);
        ShareWindow *share = program.openShare();
        choose(share, u"StyleCombo"_s, u"emoji"_s);
        choose(share, u"ChatCombo"_s, u"mastodon"_s);
        // The heart text with Mastodon's counting cuts into exactly two messages.
        QCOMPARE(labelText(share, u"CountLabel"_s), u"2 messages"_s);
        const QStringList parts = shownParts(share);
        QCOMPARE(copyButtons(share), QStringList({u"CopyBtn1"_s, u"CopyBtn2"_s}));

        QTest::mouseClick(control<QPushButton>(share, u"CopyBtn2"_s), Qt::LeftButton);

        // Only plain text is offered to the clipboard, no rich format alongside it.
        QCOMPARE(clipboardFormats(), QStringList{u"text/plain"_s});
        QCOMPARE(clipboardText(), parts[1]);
        QVERIFY(clipboardText().startsWith(u"\u2764\uFE0F"_s)); // the heart with its selector
        // Chat messages use LF line ends only, unlike the classic result.
        QVERIFY(!clipboardText().contains(u'\r'));
        // Lengths as Mastodon counts them: each heart with its selector is one character.
        const ChatTarget &mastodon = *ChatTargets::find(u"mastodon"_s);
        // The label counts with Mastodon's length rule, not QString size, and marks the copied
        // part.
        QCOMPARE(labelText(share, u"PartLabel2"_s),
                 u"Message 2: %1 characters (copied)"_s.arg(mastodon.length(parts[1])));
        // Part 1's label says 479 while its QString size is larger. The difference is the hearts,
        // each counted once with its selector.
        QCOMPARE(labelText(share, u"PartLabel1"_s), u"Message 1: 479 characters"_s);
        QVERIFY(parts[0].size() > 479);

        QTest::mouseClick(control<QPushButton>(share, u"CopyAllBtn"_s), Qt::LeftButton);
        QCOMPARE(clipboardFormats(), QStringList{u"text/plain"_s});
        // Copy All puts the whole picture, not any single message, on the clipboard.
        QCOMPARE(clipboardText(), share->wholePicture());
        // HAPPY BIRTHDAY and TO YOU with the blank row after each, then AND MANY MORE: the
        // picture's rows.
        QCOMPARE(clipboardText().count(u'\n') + 1, 17);
    }

    // For the classic messenger the part is the result text itself, CR LF and all, and its
    // length is the main window's "Results length".
    void classicChatCopiesTheResultText()
    {
        // With the classic chat a short result fits in one message.
        ShareProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();
        QCOMPARE(labelText(share, u"CountLabel"_s), u"Fits in one message"_s);
        // The main window's length box is read as text and compared as text in the part label,
        // then as a number against the clipboard size.
        const QString resultLength = program.program.find<QLineEdit>(u"ResLengthBox"_s)->text();
        QCOMPARE(labelText(share, u"PartLabel1"_s),
                 u"Message 1: %1 characters"_s.arg(resultLength));

        QTest::mouseClick(control<QPushButton>(share, u"CopyBtn1"_s), Qt::LeftButton);

        QCOMPARE(clipboardFormats(), QStringList{u"text/plain"_s});
        QCOMPARE(clipboardText().size(), resultLength.toInt());
        // Rows end in CR LF, as in the result text itself.
        QVERIFY(clipboardText().startsWith(u":@:D:D:@:D:@:@:@\r\n:@:D:D:@:D:D:@:D\r\n"_s));
    }

    void followsGenerateAPresetAndClear()
    {
        ShareProgram program;
        ShareWindow *share = program.openShare();
        auto *copyAll = control<QPushButton>(share, u"CopyAllBtn"_s);
        // The initial state, with no result: count label, a disabled Copy All and no per-message
        // buttons.
        QCOMPARE(labelText(share, u"CountLabel"_s), NoPicture);
        QVERIFY(!copyAll->isEnabled());
        QVERIFY(copyButtons(share).isEmpty());
        // Choices made before any result take effect once one arrives.
        choose(share, u"StyleCombo"_s, u"shortcodes"_s);
        choose(share, u"ChatCombo"_s, u"discord"_s);

        program.generate(u"HI"_s);
        QCOMPARE(labelText(share, u"CountLabel"_s), u"Fits in one message"_s);
        QVERIFY(copyAll->isEnabled());
        QCOMPARE(shownParts(share).size(), 1);
        QVERIFY(shownParts(share)[0].startsWith(u":angry::smiley::smiley::angry:"_s));

        // The picks the picture is drawn with, not the pickers changed afterwards.
        program.generate(u"I"_s, RedHeart, Star);
        selectPosition(program.program.find<QComboBox>(u"FGCombo"_s), Angry);
        QCOMPARE(shownParts(share), QStringList{u":heart::heart::heart:\n:star::heart::star:\n"
                                                ":star::heart::star:\n:star::heart::star:\n"
                                                ":heart::heart::heart:"_s});

        program.loadPreset(2);
        const Preset &preset = PresetTable::slot(2);
        // A loaded preset shows in the preset's own foreground shortcode.
        const QString presetForeground = EmoticonCatalogue::at(preset.PresetFG).shortcode;
        QVERIFY(shownParts(share).join(u'\n').contains(presetForeground));
        QVERIFY(copyAll->isEnabled());

        // Clear brings back the empty state exactly as before any result.
        QTest::mouseClick(clearBtn(program.main), Qt::LeftButton);
        QCOMPARE(labelText(share, u"CountLabel"_s), NoPicture);
        QVERIFY(!copyAll->isEnabled());
        QVERIFY(copyButtons(share).isEmpty());
        QVERIFY(share->wholePicture().isEmpty());
    }

    void customTextsFollowTheirRules()
    {
        ShareProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();
        auto *foreground = control<QLineEdit>(share, u"CustomFGBox"_s);
        // The custom boxes stay disabled until the custom style is chosen.
        QVERIFY(!foreground->isEnabled());
        QVERIFY(labelText(share, u"CustomFGProblemLabel"_s).isEmpty());

        choose(share, u"StyleCombo"_s, u"custom"_s);
        QVERIFY(foreground->isEnabled());
        // An empty text and a text of only white space are each named in the problem label under
        // their box.
        QCOMPARE(labelText(share, u"CustomFGProblemLabel"_s), u"The text is empty."_s);
        typeCustom(share, u"CustomFGBox"_s, u":partyparrot:"_s);
        typeCustom(share, u"CustomBGBox"_s, u"   "_s);
        QVERIFY(labelText(share, u"CustomFGProblemLabel"_s).isEmpty());
        QCOMPARE(labelText(share, u"CustomBGProblemLabel"_s), u"The text is only white space."_s);
        // While either custom text has a problem, neither Copy All nor any per-message Copy is
        // offered.
        QVERIFY(!control<QPushButton>(share, u"CopyAllBtn"_s)->isEnabled());
        QVERIFY(copyButtons(share).isEmpty());

        // Once both texts are valid, the messages are built from them.
        typeCustom(share, u"CustomBGBox"_s, u":blank:"_s);
        QVERIFY(labelText(share, u"CustomBGProblemLabel"_s).isEmpty());
        QVERIFY(control<QPushButton>(share, u"CopyAllBtn"_s)->isEnabled());
        QVERIFY(shownParts(share).value(0).startsWith(
            u":partyparrot::blank::blank::partyparrot::blank:"_s));
        QCOMPARE(foreground->font().families().value(0), u"Noto Color Emoji"_s);
    }

    void aRowOverTheLimitIsNamed()
    {
        ShareProgram program;
        // A 40-letter line makes a result row longer than the classic limit of 400.
        program.generate(QString(40, u'W'));
        ShareWindow *share = program.openShare();
        const QString count = labelText(share, u"CountLabel"_s);
        QVERIFY2(count.startsWith(u"A row of text line 1 is "_s) &&
                     count.contains(u"over the limit of 400 characters"_s),
                 qPrintable(count));
        // One row over the limit cannot be cut, so no per-message Copy buttons are shown.
        QVERIFY(copyButtons(share).isEmpty());
        // The whole picture can still be copied, for a chat that takes it.
        QVERIFY(control<QPushButton>(share, u"CopyAllBtn"_s)->isEnabled());

        // Slack's limit takes that row, so the per-message buttons come back.
        choose(share, u"ChatCombo"_s, u"slack"_s);
        QVERIFY(!copyButtons(share).isEmpty());
    }

    // Each row lists stored key=value pairs and the choices the window must show.
    void restoresStoredChoices_data()
    {
        QTest::addColumn<QStringList>("stored"); // key=value pairs in the section Share
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");

        // Nothing stored gives codes, classic and 400, with empty custom texts.
        QTest::newRow("nothing stored")
            << QStringList() << u"codes"_s << u"classic"_s << 400 << QString() << QString();
        QTest::newRow("every choice")
            << QStringList{u"Style=custom"_s, u"Chat=custom"_s, u"CustomLimit=750"_s,
                           u"CustomForeground=:partyparrot:"_s, u"CustomBackground=:blank:"_s}
            << u"custom"_s << u"custom"_s << 750 << u":partyparrot:"_s << u":blank:"_s;
        // A built-in chat shows its own limit, while the stored custom limit is kept aside.
        QTest::newRow("a built-in chat shows its own limit")
            << QStringList{u"Style=emoji"_s, u"Chat=telegram"_s, u"CustomLimit=750"_s} << u"emoji"_s
            << u"telegram"_s << 4096 << QString() << QString();
        // Values the window rejects fall back to the defaults: a style in the wrong case, an
        // unknown chat, an empty text, and a 33-character text.
        QTest::newRow("bad values")
            << QStringList{u"Style=Emoji"_s, u"Chat=icq"_s, u"CustomForeground="_s,
                           u"CustomBackground=%1"_s.arg(QString(33, u'x'))}
            << u"codes"_s << u"classic"_s << 400 << QString() << QString();
        // Out-of-range or non-numeric limits give 2000 for the custom chat.
        QTest::newRow("limit below the range")
            << QStringList{u"Chat=custom"_s, u"CustomLimit=9"_s} << u"codes"_s << u"custom"_s
            << 2000 << QString() << QString();
        QTest::newRow("limit above the range")
            << QStringList{u"Chat=custom"_s, u"CustomLimit=100001"_s} << u"codes"_s << u"custom"_s
            << 2000 << QString() << QString();
        QTest::newRow("limit not a number")
            << QStringList{u"Chat=custom"_s, u"CustomLimit=lots"_s} << u"codes"_s << u"custom"_s
            << 2000 << QString() << QString();
    }

    void restoresStoredChoices()
    {
        QFETCH(QStringList, stored);
        ShareProgram program;
        // section(u'=', 1) keeps everything after the first '=', so a stored value may itself
        // contain '='. Each store must succeed before the window opens.
        for (const QString &pair : std::as_const(stored)) {
            QVERIFY(SaveSetting(SettingsKeys::Application, ShareSection, pair.section(u'=', 0, 0),
                                pair.section(u'=', 1)));
        }

        ShareWindow *share = program.openShare();

        QTEST(control<QComboBox>(share, u"StyleCombo"_s)->currentData().toString(), "style");
        QTEST(control<QComboBox>(share, u"ChatCombo"_s)->currentData().toString(), "chat");
        QTEST(control<QSpinBox>(share, u"LimitSpin"_s)->value(), "limit");
        QTEST(control<QLineEdit>(share, u"CustomFGBox"_s)->text(), "foreground");
        QTEST(control<QLineEdit>(share, u"CustomBGBox"_s)->text(), "background");
        // Rejected stored values are dropped quietly, with no message to the user.
        QVERIFY(program.program.platform.messages.isEmpty());
    }

    void choicesMadeComeBackAtTheNextOpening()
    {
        ShareProgram program;
        QPointer<ShareWindow> share = program.openShare();
        // Every choice is made in the window, then the window is closed and deleted before the
        // settings are read.
        choose(share, u"StyleCombo"_s, u"custom"_s);
        typeCustom(share, u"CustomFGBox"_s, u"\U0001F389"_s);
        typeCustom(share, u"CustomBGBox"_s, u":blank:"_s);
        choose(share, u"ChatCombo"_s, u"custom"_s);
        control<QSpinBox>(share, u"LimitSpin"_s)->setValue(640);
        // Moving to a built-in chat keeps the custom limit for later.
        choose(share, u"ChatCombo"_s, u"slack"_s);
        share->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!share);

        // The default "-" tells a missing key apart from one stored as empty.
        const auto stored = [](const QString &key) {
            return GetSetting(SettingsKeys::Application, ShareSection, key, u"-"_s);
        };
        QCOMPARE(stored(u"Style"_s), u"custom"_s);
        QCOMPARE(stored(u"Chat"_s), u"slack"_s);
        QCOMPARE(stored(u"CustomLimit"_s), u"640"_s);
        QCOMPARE(stored(u"CustomForeground"_s), u"\U0001F389"_s);
        QCOMPARE(stored(u"CustomBackground"_s), u":blank:"_s);

        // A fresh window restores the chat and the texts, and switching back to custom shows the
        // kept limit.
        share = program.openShare();
        QCOMPARE(control<QComboBox>(share, u"ChatCombo"_s)->currentData().toString(), u"slack"_s);
        QCOMPARE(control<QLineEdit>(share, u"CustomFGBox"_s)->text(), u"\U0001F389"_s);
        choose(share, u"ChatCombo"_s, u"custom"_s);
        QCOMPARE(control<QSpinBox>(share, u"LimitSpin"_s)->value(), 640);
    }

    // Opening shows the messages once, for the picture as it is; typing a custom text cuts the
    // picture anew at every keystroke but stores the text once, when editing has finished.
    void buildsOnceAndStoresACustomTextOnceEditingFinished()
    {
        ShareProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();
        // Opening builds the messages once, not once per restored choice.
        QCOMPARE(share->messageBuildCount(), 1);
        QCOMPARE(labelText(share, u"CountLabel"_s), u"Fits in one message"_s);

        choose(share, u"StyleCombo"_s, u"custom"_s);
        typeCustom(share, u"CustomBGBox"_s, u":blank:"_s);
        auto *foreground = control<QLineEdit>(share, u"CustomFGBox"_s);
        foreground->setFocus();
        QTest::keyClick(foreground, Qt::Key_Return); // the background's text is stored now
        // The file identity is recorded after the background's write, so any later write would
        // change it.
        const QString beforeTyping = settingsFileIdentity();
        QVERIFY(!beforeTyping.isEmpty());

        const auto storedForeground = [] {
            return GetSetting(SettingsKeys::Application, ShareSection, u"CustomForeground"_s,
                              u"-"_s);
        };
        // Ten keystrokes rebuild the messages each time but must leave the settings file
        // untouched.
        QTest::keyClicks(foreground, u":parrot99:"_s);
        QCOMPARE(foreground->text().size(), 10);
        QCOMPARE(settingsFileIdentity(), beforeTyping);
        QCOMPARE(storedForeground(), QString()); // as the background's write left it
        // The shown messages already use the text typed so far.
        QVERIFY(shownParts(share).value(0).startsWith(u":parrot99::blank:"_s));

        // Return finishes editing, and the foreground text is written once.
        QTest::keyClick(foreground, Qt::Key_Return);
        QCOMPARE(storedForeground(), u":parrot99:"_s);
        const QString afterEditing = settingsFileIdentity();
        // Finishing again, or leaving the box, with nothing new stores nothing.
        QTest::keyClick(foreground, Qt::Key_Return);
        // Moving focus away counts as finishing too, and with nothing new it writes nothing.
        control<QPushButton>(share, u"CopyAllBtn"_s)->setFocus();
        QCOMPARE(settingsFileIdentity(), afterEditing);
        // No store failed along the way.
        QVERIFY(program.program.platform.messages.isEmpty());
    }

    // A pause in typing stores what was typed, without leaving the box.
    void aPauseInTypingStoresTheCustomText()
    {
        ShareProgram program;
        ShareWindow *share = program.openShare();
        choose(share, u"StyleCombo"_s, u"custom"_s);
        auto *foreground = control<QLineEdit>(share, u"CustomFGBox"_s);
        foreground->setFocus();
        QTest::keyClicks(foreground, u":tada:"_s);
        // QTRY_COMPARE keeps the event loop running, so a timer started by the pause can fire. The
        // default QString() keeps a missing key from matching.
        QTRY_COMPARE(
            GetSetting(SettingsKeys::Application, ShareSection, u"CustomForeground"_s, QString()),
            u":tada:"_s);
    }

    // A choice that cannot be stored is told to the user, as the Options window tells it; the
    // window keeps the choice and goes on.
    void aFailedStoreIsShown()
    {
        ShareProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();
        const QString file = settingsFilePath(SettingsKeys::Application);
        // A directory at the settings file's path makes every write fail.
        QVERIFY(QDir().mkpath(file)); // a folder where the file belongs: every write fails

        // Changing the style is a choice that must be stored, so it triggers the failing write.
        choose(share, u"StyleCombo"_s, u"emoji"_s);

        const auto &messages = program.program.platform.messages;
        // One failed store gives exactly one message. Its first line is the error and its second
        // is the file path followed by the reason.
        QCOMPARE(messages.size(), 1);
        const QStringList lines = messages.first().text.split(u'\n');
        QCOMPARE(lines.value(0), u"An error was encountered while saving the settings."_s);
        QVERIFY2(lines.value(1).startsWith(file + u": "_s), qPrintable(lines.value(1)));
        QCOMPARE(messages.first().title, u"Error"_s);
        QCOMPARE(messages.first().icon, Platform::MessageIcon::Critical);
        // The failure does not end the program, and the window still shows the new style.
        QVERIFY(!program.program.platform.exited());
        QVERIFY(shownParts(share).value(0).startsWith(EmoticonCatalogue::at(Angry).emoji));
        // Removes the folder so that the settings path is usable again.
        QVERIFY(QDir(file).removeRecursively());
    }

    // Sharing leaves the main window's own result as it was.
    void mainWindowKeepsItsResult()
    {
        ShareProgram program;
        program.generate(u"HI"_s);
        const QString result = program.resultText();
        const QString length = program.program.find<QLineEdit>(u"ResLengthBox"_s)->text();
        ShareWindow *share = program.openShare();
        choose(share, u"StyleCombo"_s, u"emoji"_s);
        choose(share, u"ChatCombo"_s, u"mastodon"_s);
        // Copying and changing style and chat touch only the clipboard and the share window.
        QTest::mouseClick(control<QPushButton>(share, u"CopyAllBtn"_s), Qt::LeftButton);
        QCOMPARE(program.resultText(), result);
        QCOMPARE(program.program.find<QLineEdit>(u"ResLengthBox"_s)->text(), length);
    }
};

// Creates the application and runs every private slot in order, calling init before each one.
QTEST_MAIN(ShareTest)
#include "tst_share.moc"
