// The picture section of the Share window: the Mosaigram saved as a PNG file through the save
// dialog, or copied as an image, at the chosen scale and background, and the choices it keeps.
#include "uitestsupport.h"

#include "colour.h"
#include "controls.h"
#include "mosaigramrenderer.h"
#include "presets.h"
#include "sharewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// Catalogue positions.
constexpr int OpenMouthed = 1;
// Used with OpenMouthed by generate() as the foreground and background pickers' positions, so
// every generated result is drawn with the same two emoticons.
constexpr int Angry = 6;

// A preview colour that is neither white nor in any emoticon's corner: a dark green.
constexpr int StoredPreviewColour = 0x206000;

// Members initialise in declaration order: program is built first, then start() runs, and only
// then does the constructor body store the preview colour. Pictures made after construction are
// expected to use that stored colour.
struct PictureProgram {
    ProgramFixture program;
    // Depends on program being declared above; moving this member before it would call start() on
    // an unbuilt fixture.
    Main &main = program.start();
    FakePlatform &platform = program.platform;

    PictureProgram()
    {
        // Stored as the decimal text of the integer, and read back through colourFromValue in the
        // checks below.
        TemporarySettings::store(SettingsKeys::PrevBgColourWritten,
                                 QString::number(StoredPreviewColour));
    }

    ShareWindow *openShare()
    {
        // Triggers the File menu's Share action, then asks main for the window rather than
        // searching for it. Later tests reopen it the same way after it has been deleted.
        program.find<QAction>(u"FileMenu_Share"_s)->trigger();
        return main.shareWindow();
    }
    void generate(const QString &text)
    {
        // Sets both pickers before typing and pressing Go, so the grid and the emoticons used are
        // fixed for the comparisons.
        selectPosition(program.find<QComboBox>(u"FGCombo"_s), Angry);
        selectPosition(program.find<QComboBox>(u"BGCombo"_s), OpenMouthed);
        transText(main)->setPlainText(text);
        QTest::mouseClick(goBtn(main), Qt::LeftButton);
    }
    void loadPreset(int slot)
    {
        // Applies the slot's rows, background, foreground, width and height in one call, the same
        // fields a result made by Go would set.
        const Preset &preset = PresetTable::slot(slot);
        main.ApplyPreset(preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
                         preset.PresetHeight);
    }
    void clear() { QTest::mouseClick(clearBtn(main), Qt::LeftButton); }
    // The grid the checks measure and redraw against, taken from the fixture's functions object
    // rather than from the window.
    const MessageGrid &grid() const { return program.functions.grid(); }

    // Presses Save Picture with the dialog answering the path (empty: cancelled); returns the
    // file name the dialog proposed.
    QString save(ShareWindow *share, const QString &answer)
    {
        // The fake dialog returns this path when asked; an empty string acts as Cancel.
        platform.nextSaveFile = answer;
        // Counting dialogs before the click means a press that opens no dialog reports "(no
        // dialog)" instead of reading an older dialog's proposal.
        const qsizetype asked = platform.saveDialogs.size();
        QTest::mouseClick(share->findChild<QPushButton *>(u"SavePictureBtn"_s), Qt::LeftButton);
        if (platform.saveDialogs.size() != asked + 1)
            return u"(no dialog)"_s;
        // Only the proposed file name is returned; the folder part is checked separately where it
        // matters.
        return QFileInfo(platform.saveDialogs.constLast().proposedPath).fileName();
    }
};

// Each lookup finds a child by object name and returns null when there is none.
QSpinBox *scaleSpin(const ShareWindow *share)
{
    return share->findChild<QSpinBox *>(u"ScaleSpin"_s);
}
QCheckBox *transparentCheck(const ShareWindow *share)
{
    return share->findChild<QCheckBox *>(u"TransparentCheck"_s);
}
QPushButton *button(const ShareWindow *share, const QString &name)
{
    return share->findChild<QPushButton *>(name);
}
QString sizeLabel(const ShareWindow *share)
{
    return share->findChild<QLabel *>(u"PictureSizeLabel"_s)->text();
}

// The picture's size for the grid's cells: 11 + 19 a column + 10 wide, 8 + 24 a row + 9 high.
QSize expectedSize(const MessageGrid &grid, int scale)
{
    // Worked example: "HI" fills 8 × 5 cells, so at scale 1 the size is 21 + 19·8 = 173 by 17 +
    // 24·5 = 137, and at scale 8 it is 1384 × 1096, the figures pictureButtonsNeedAPicture
    // expects.
    return {(21 + 19 * grid.GridWidth) * scale, (17 + 24 * grid.GridHeight) * scale};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which never equals the non-empty old
    // contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are listed too, so any leftover temporary file from a save shows up in the
    // comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class SharePictureTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so the copy test sees only what its own click put on the clipboard.
    void init() { QGuiApplication::clipboard()->clear(); }

    void savesThePictureUnderANameFromWhatItShows_data()
    {
        QTest::addColumn<QString>("text"); // empty: the preset instead
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("fileName");

        // Names are lowercased and a space becomes a hyphen; the next row shows that a line break
        // does the same.
        QTest::newRow("text") << u"Hello World"_s << 0 << 2 << false << u"hello-world.png"_s;
        QTest::newRow("lines, scale 1")
            << u"HAPPY\nBIRTHDAY"_s << 0 << 1 << false << u"happy-birthday.png"_s;
        QTest::newRow("heart, transparent")
            << QString() << 1 << 3 << true << u"big-love-heart.png"_s;
        // Slot 3 has slot 2's picture: its own name and its own background emoticon.
        QTest::newRow("LOL (Funny), scale 8") << QString() << 3 << 8 << false << u"lol-funny.png"_s;
    }

    // One row per way of making the picture, checking the proposed name, the written file's size,
    // alpha and corner, and its pixels against an independent render.
    void savesThePictureUnderANameFromWhatItShows()
    {
        QFETCH(QString, text);
        QFETCH(int, preset);
        QFETCH(int, scale);
        QFETCH(bool, transparent);

        PictureProgram program;
        if (preset != 0)
            program.loadPreset(preset);
        else
            program.generate(text);
        ShareWindow *share = program.openShare();
        scaleSpin(share)->setValue(scale);
        if (transparent)
            QTest::mouseClick(transparentCheck(share), Qt::LeftButton);
        // For the opaque rows this confirms the box starts unchecked; for the transparent row,
        // that one click turned it on.
        QCOMPARE(transparentCheck(share)->isChecked(), transparent);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"chosen.png"_s);
        // The answered path "chosen.png" differs from the proposed name, so the file must be
        // written where the dialog answered, not under the proposal.
        QTEST(program.save(share, path), "fileName");

        const FakePlatform::SaveDialog &dialog = program.platform.saveDialogs.constLast();
        QCOMPARE(dialog.title, u"Save Picture"_s);
        // The filter text must offer PNG; the whole filter is printed on failure.
        QVERIFY2(dialog.filter.contains(u"(*.png)"_s), qPrintable(dialog.filter));
        QVERIFY(program.platform.messages.isEmpty());

        const QImage saved(path);
        // Scale multiplies both dimensions of the cell-based size.
        QCOMPARE(saved.size(), expectedSize(program.grid(), scale));
        QCOMPARE(saved.hasAlphaChannel(), transparent);
        const QRgb corner = saved.pixel(0, 0);
        if (transparent)
            QCOMPARE(qAlpha(corner), 0);
        else
            QCOMPARE(corner, colourFromValue(StoredPreviewColour).rgb());
        // Drawn with the emoticons the result was made with (a preset's own), cell for cell.
        const int background = program.main.CurrentBG().toInt();
        const int foreground = program.main.CurrentFG().toInt();
        if (preset != 0)
            QCOMPARE(background, int(PresetTable::slot(preset).PresetBG));
        // Renders the same grid with the same options directly; both images are converted to
        // ARGB32 first so only pixels, not storage formats, are compared.
        const RenderedPicture expected =
            renderMosaigram(program.grid(), background, foreground,
                            {scale, transparent, colourFromValue(StoredPreviewColour)});
        QVERIFY(expected.ok());
        QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32),
                 expected.image.convertToFormat(QImage::Format_ARGB32));
        // Exactly one entry means the save left no temporary or extra file beside the chosen one.
        QCOMPARE(entriesOf(dir.path()), QStringList{u"chosen.png"_s});
    }

    void cancelledSaveWritesNothing()
    {
        PictureProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();

        // Cancelling still shows the dialog with a name derived from "HI".
        QCOMPARE(program.save(share, QString()), u"hi.png"_s);

        // The proposed path must not exist afterwards, and no message is shown for a cancel.
        QVERIFY(!QFileInfo::exists(program.platform.saveDialogs.constLast().proposedPath));
        QVERIFY(program.platform.messages.isEmpty());
    }

    void failedSaveTellsWhyAndLeavesTheFileWhole_data()
    {
        QTest::addColumn<QString>("target");

        // Each target is relative to the temporary folder: "old.png" is the file written below,
        // and "folder" is a non-empty directory.
        QTest::newRow("parent is a file") << u"old.png/picture.png"_s;
        QTest::newRow("folder missing") << u"missing/picture.png"_s;
        QTest::newRow("target is a folder") << u"folder"_s;
    }

    void failedSaveTellsWhyAndLeavesTheFileWhole()
    {
        QFETCH(QString, target);
        PictureProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();

        QTemporaryDir dir;
        // Known bytes in old.png let the test prove a failed save did not truncate or replace an
        // existing file.
        const QByteArray oldPicture = "the old picture";
        QFile old(dir.filePath(u"old.png"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldPicture);
        old.close();
        // mkpath creates folder/inside, so "folder" cannot be replaced by a file.
        QVERIFY(QDir(dir.path()).mkpath(u"folder/inside"_s));
        // Snapshot of the folder, compared at the end to show nothing was added or removed.
        const QStringList before = entriesOf(dir.path());

        // Relative to the folder, as a user may type it: a message cuts a long path.
        const QString home = QDir::currentPath();
        // Working from the temporary folder makes the relative target resolve there. The scope
        // guard restores the old directory even when a failed check returns early.
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto restore = qScopeGuard([&home] { QDir::setCurrent(home); });
        const QString path = target;
        program.save(share, path);

        QCOMPARE(program.platform.messages.size(), 1);
        const FakePlatform::Message &message = program.platform.messages.constFirst();
        // The message must quote the path as given, relative and in native separators, followed by
        // a reason; the full text is printed on failure.
        QVERIFY2(
            message.text.startsWith(u"Cannot write %1: "_s.arg(QDir::toNativeSeparators(path))),
            qPrintable(message.text));
        QCOMPARE(message.title, u"Save Picture"_s);
        QCOMPARE(message.icon, Platform::MessageIcon::Exclamation);
        // The old file keeps its bytes and the directory keeps its child after the failure.
        QCOMPARE(contentsOf(old.fileName()), oldPicture);
        QVERIFY(QFileInfo(dir.filePath(u"folder/inside"_s)).isDir());
        QCOMPARE(entriesOf(dir.path()), before);
    }

    void copyPicturePutsTheImageOnTheClipboard()
    {
        PictureProgram program;
        program.generate(u"HI"_s);
        ShareWindow *share = program.openShare();
        // Copy uses the current scale, so the image must be three times the scale-1 size.
        scaleSpin(share)->setValue(3);

        QTest::mouseClick(button(share, u"CopyPictureBtn"_s), Qt::LeftButton);

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        // The clipboard must carry an image and no text alongside it.
        QVERIFY(copied != nullptr && copied->hasImage());
        QVERIFY(!copied->hasText());
        const QImage image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), expectedSize(program.grid(), 3));
        // The copied image is opaque by default, so its corner is the stored preview colour.
        QCOMPARE(image.pixel(0, 0), colourFromValue(StoredPreviewColour).rgb());
        // The size label gains a " (copied)" suffix after a successful copy.
        QVERIFY2(sizeLabel(share).endsWith(u" (copied)"_s), qPrintable(sizeLabel(share)));
        QVERIFY(program.platform.messages.isEmpty());
    }

    void pictureButtonsNeedAPicture()
    {
        PictureProgram program;
        ShareWindow *share = program.openShare();
        // Separate lambdas, because negating enabled() would also pass when only one of the two
        // buttons is off.
        const auto enabled = [share] {
            return button(share, u"SavePictureBtn"_s)->isEnabled() &&
                   button(share, u"CopyPictureBtn"_s)->isEnabled();
        };
        const auto disabled = [share] {
            return !button(share, u"SavePictureBtn"_s)->isEnabled() &&
                   !button(share, u"CopyPictureBtn"_s)->isEnabled();
        };
        // The "&" marks each button's access key.
        QCOMPARE(button(share, u"SavePictureBtn"_s)->text(), u"Save &Picture..."_s);
        QCOMPARE(button(share, u"CopyPictureBtn"_s)->text(), u"C&opy Picture"_s);
        QVERIFY(disabled());
        QCOMPARE(sizeLabel(share), u"No picture yet"_s);

        program.generate(u"HI"_s); // 8 x 5 cells
        QVERIFY(enabled());
        QCOMPARE(sizeLabel(share), u"173 \u00d7 137 pixels"_s);
        scaleSpin(share)->setValue(8);
        QCOMPARE(sizeLabel(share), u"1384 \u00d7 1096 pixels"_s);

        // Custom texts that break a rule stop the messages, not the picture.
        auto *style = share->findChild<QComboBox *>(u"StyleCombo"_s);
        // Selects the style entry whose item data is "custom".
        style->setCurrentIndex(style->findData(u"custom"_s));
        QVERIFY(enabled());

        // Clearing the result takes the picture away, so both buttons switch off and the label
        // resets.
        program.clear();
        QVERIFY(disabled());
        QCOMPARE(sizeLabel(share), u"No picture yet"_s);
    }

    // The name comes from what the picture was made from when Save is pressed, whether the
    // window was open then or opened afterwards; the folder is the last one saved to.
    void proposedNameFollowsThePicture()
    {
        PictureProgram program;
        program.generate(u"Hi there"_s);
        // QPointer turns null once the window is deleted, which the test uses to prove closing
        // deletes it.
        QPointer<ShareWindow> share = program.openShare();
        QCOMPARE(program.save(share, QString()), u"hi-there.png"_s);

        // Loading a preset while the window is open changes the proposal on the next press.
        program.loadPreset(2);
        QCOMPARE(program.save(share, QString()), u"lol-surprised.png"_s);

        program.clear();
        program.generate(u"OK!"_s);
        QTemporaryDir dir;
        // "OK!" proposes "ok.png", so punctuation is dropped; the answered name "mine.png" does
        // not change later proposals.
        QCOMPARE(program.save(share, dir.filePath(u"mine.png"_s)), u"ok.png"_s);
        QCOMPARE(program.save(share, QString()), u"ok.png"_s);
        // The next proposal's folder is the one last saved to.
        QCOMPARE(QFileInfo(program.platform.saveDialogs.constLast().proposedPath).absolutePath(),
                 QFileInfo(dir.path()).absoluteFilePath());

        share->close();
        // Delivering deferred deletes finishes a deleteLater issued on close, so the window is
        // really gone before reopening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!share);
        program.loadPreset(1);
        share = program.openShare();
        // A fresh window proposes from the result as it is when Save is pressed, here preset 1.
        QCOMPARE(program.save(share, QString()), u"big-love-heart.png"_s);
    }

    void restoresStoredPictureChoices_data()
    {
        QTest::addColumn<QStringList>("stored"); // key=value pairs in the section Share
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("transparent");

        QTest::newRow("nothing stored") << QStringList() << 1 << false;
        QTest::newRow("both") << QStringList{u"PictureScale=3"_s, u"PictureTransparent=1"_s} << 3
                              << true;
        // Surrounding spaces are ignored and 8 is accepted; the next rows show that 0 and 9 fall
        // back to 1.
        QTest::newRow("largest, with spaces")
            << QStringList{u"PictureScale= 8 "_s, u"PictureTransparent= 1"_s} << 8 << true;
        QTest::newRow("off") << QStringList{u"PictureScale=2"_s, u"PictureTransparent=0"_s} << 2
                             << false;
        QTest::newRow("scale 0") << QStringList{u"PictureScale=0"_s} << 1 << false;
        QTest::newRow("scale 9") << QStringList{u"PictureScale=9"_s} << 1 << false;
        // The background is on only for the number 1, as every stored switch.
        QTest::newRow("scale not whole")
            << QStringList{u"PictureScale=2.5"_s, u"PictureTransparent=yes"_s} << 1 << false;
        QTest::newRow("scale not a number")
            << QStringList{u"PictureScale=big"_s, u"PictureTransparent=2"_s} << 1 << false;
        // Only the text "1" turns the switch on; "true", "yes" and "2" all leave it off.
        QTest::newRow("a word for on") << QStringList{u"PictureTransparent=true"_s} << 1 << false;
    }

    void restoresStoredPictureChoices()
    {
        QFETCH(QStringList, stored);
        PictureProgram program;
        for (const QString &pair : std::as_const(stored)) {
            // Each pair splits at its first "="; the value keeps its spaces. Values are written
            // after start-up but before the window opens, which is when they are read.
            QVERIFY(SaveSetting(SettingsKeys::Application, u"Share"_s, pair.section(u'=', 0, 0),
                                pair.section(u'=', 1)));
        }

        ShareWindow *share = program.openShare();

        QTEST(scaleSpin(share)->value(), "scale");
        QTEST(transparentCheck(share)->isChecked(), "transparent");
        QVERIFY(program.platform.messages.isEmpty());
    }

    void pictureChoicesComeBackAtTheNextOpening()
    {
        PictureProgram program;
        QPointer<ShareWindow> share = program.openShare();
        scaleSpin(share)->setValue(4);
        QTest::mouseClick(transparentCheck(share), Qt::LeftButton);
        share->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!share);

        const auto stored = [](const QString &key) {
            // "-" is the default, so a key that was never written fails the comparison visibly.
            return GetSetting(SettingsKeys::Application, u"Share"_s, key, u"-"_s);
        };
        QCOMPARE(stored(u"PictureScale"_s), u"4"_s);
        QCOMPARE(stored(u"PictureTransparent"_s), u"1"_s);

        // A fresh window must restore what the closed one wrote.
        share = program.openShare();
        QCOMPARE(scaleSpin(share)->value(), 4);
        QVERIFY(transparentCheck(share)->isChecked());
    }
};

QTEST_MAIN(SharePictureTest)
#include "tst_sharepicture.moc"
