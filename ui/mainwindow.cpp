#include "mainwindow.h"

#include "aboutfrm.h"
#include "colour.h"
#include "controls.h"
#include "emoticon.h"
#include "emoticonpictures.h"
#include "enginetexts.h"
#include "functions.h"
#include "limitedtextedit.h"
#include "optionsfrm.h"
#include "plaintextcopy.h"
#include "platform.h"
#include "presetfrm.h"
#include "presets.h"
#include "prevfrm.h"
#include "refusals.h"
#include "result.h"
#include "sharewindow.h"
#include "storedoptions.h"
#include "translator.h"
#include "verdictcolour.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVersionNumber>

namespace
{

// The layout is drawn in twips; at 96 dots per inch 15 twips make one pixel.
constexpr int TwipsPerPixel = 15;

QRect fromTwips(int left, int top, int width, int height)
{
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
            height / TwipsPerPixel};
}

const QSize ClientSize(9135 / TwipsPerPixel, 6030 / TwipsPerPixel);
const QString Zero = QStringLiteral("0");

// What the unrecognised list and the information box show when there is nothing to show.
QString noneText()
{
    return Main::tr("{none}");
}

// The program's version as major.minor.revision, each in plain decimal.
QString programVersion()
{
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

// Shows a display box's background, a verdict or length colour or the normal one, with its
// digits in the normal text colour where that reads well on it, else in black or white.
void setBoxColour(QLineEdit *box, const QColor &colour)
{
    const QPalette normal = QApplication::palette(box);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text,
                     readableTextColour(normal.color(QPalette::Active, QPalette::Text), colour));
    box->setPalette(palette);
}

// The background of an enabled text box, whatever state the display box is in.
void setNormalBoxColour(QLineEdit *box)
{
    setBoxColour(box, QApplication::palette(box).color(QPalette::Active, QPalette::Base));
}

// A box that only shows a value: disabled, so neither focusable nor editable, yet drawn with
// the normal text-box colours so that it stays readable and all such boxes look alike.
QLineEdit *makeDisplayBox(QWidget *frame, const QString &name, const QString &text,
                          Qt::Alignment alignment, const QRect &geometry)
{
    auto *box = placeControl(new QLineEdit(text, frame), name, geometry);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setEnabled(false);
    setNormalBoxColour(box);
    return box;
}

// A read-only text box whose text the user can still select and copy, with mouse and keyboard.
template <typename Edit>
Edit *makeReadOnlyText(Edit *edit, const QString &name, const QString &text, const QRect &geometry)
{
    placeControl(edit, name, geometry);
    edit->setPlainText(text);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setTabChangesFocus(true);
    return edit;
}

// Whether a text holds anything that could lay it out right to left: a right-to-left letter
// or digit, or a direction control.
bool mayRunRightToLeft(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The unrecognised list as shown: left to right in the order found, whatever it holds. Each
// character is isolated from its neighbours, so neither a right-to-left letter nor a direction
// control among them reorders the list; a list without such characters is shown as it is.
QString leftToRightList(const QString &list)
{
    if (!mayRunRightToLeft(list))
        return list;
    QString shown(QChar(0x200E)); // a left-to-right mark: the list reads left to right
    for (const char32_t c : list.toUcs4())
        shown += QChar(0x2066) + QString::fromUcs4(&c, 1) + QChar(0x2069);
    return shown;
}

// The name of the preset with this picture and these picks (two presets share a picture), or
// empty for a picture that is no preset.
QString presetName(const QString &rows, qint16 background, qint16 foreground)
{
    for (int slot = PresetTable::FirstPreset; slot <= PresetTable::LastPreset; ++slot) {
        const Preset &preset = PresetTable::slot(slot);
        if (preset.PresetRows == rows && preset.PresetBG == background &&
            preset.PresetFG == foreground)
            return presetDescription(preset);
    }
    return {};
}

} // namespace

Main::Main(Functions &functions, Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_functions(functions), m_platform(platform)
{
    m_appVersion = programVersion();
    m_appStage = QString();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tr("Mosaigram Generator v%1").arg(m_appVersion + m_appStage));
    EmoticonPictures::giveWindowIcon(*this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    createMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientSize);
    setCentralWidget(client);
    createTextFrame(client);
    createEmoticonFrame(client);
    createResultFrame(client);
    createStatisticsFrame(client);
    setFocusOrder();
    selectStoredDefaults();

    // The window takes exactly the size of its menu bar and client area, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    placeCentred();
    m_transText->setFocus();
}

Main::~Main() = default;

// The picks as the rest of the program reads them: decimal text, empty before any.
QString Main::CurrentBG() const
{
    return m_currentBG != 0 ? QString::number(m_currentBG) : QString();
}

QString Main::CurrentFG() const
{
    return m_currentFG != 0 ? QString::number(m_currentFG) : QString();
}

void Main::createMenus()
{
    auto addMenu = [this](const QString &name, const QString &title) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(name);
        return menu;
    };
    auto addItem = [](QMenu *menu, const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };

    QMenu *fileMenu = addMenu(QStringLiteral("FileMenu"), tr("&File"));
    m_fileMenuShare = addItem(fileMenu, QStringLiteral("FileMenu_Share"), tr("&Share..."));
    m_fileMenuShare->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileMenu->addSeparator();
    m_fileMenuQuit = addItem(fileMenu, QStringLiteral("FileMenu_Quit"), tr("&Quit"));
    QMenu *viewMenu = addMenu(QStringLiteral("ViewMenu"), tr("&View"));
    m_viewMenuPrev = addItem(viewMenu, QStringLiteral("ViewMenu_Prev"), tr("&Preview"));
    m_viewMenuPrev->setCheckable(true);
    m_viewMenuOpt = addItem(viewMenu, QStringLiteral("ViewMenu_Opt"), tr("&Options"));
    QMenu *helpMenu = addMenu(QStringLiteral("HelpMenu"), tr("&Help"));
    m_helpMenuAbt = addItem(helpMenu, QStringLiteral("HelpMenu_Abt"), tr("&About"));

    connect(m_fileMenuShare, &QAction::triggered, this, &Main::FileMenu_Share_Click);
    connect(m_fileMenuQuit, &QAction::triggered, this, &Main::FileMenu_Quit_Click);
    connect(m_viewMenuPrev, &QAction::triggered, this, &Main::ViewMenu_Prev_Click);
    connect(m_viewMenuOpt, &QAction::triggered, this, &Main::ViewMenu_Opt_Click);
    connect(m_helpMenuAbt, &QAction::triggered, this, &Main::HelpMenu_Abt_Click);
}

void Main::createTextFrame(QWidget *client)
{
    QGroupBox *frame = makeFrame(client, QStringLiteral("TextFrame"), tr("Text to Translate"),
                                 fromTwips(120, 120, 4215, 2295));

    m_transText = placeControl(new LimitedTextEdit(MaxTextLength, frame),
                               QStringLiteral("TransText"), fromTwips(120, 240, 3975, 1455));
    m_transText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_transText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transText->setTabChangesFocus(true);

    m_clearBtn =
        makeButton(frame, QStringLiteral("ClearBtn"), tr("Clear"), fromTwips(120, 1800, 735, 375));
    m_clearBtn->setEnabled(false);
    m_presetBtn = makeButton(frame, QStringLiteral("PresetBtn"), tr("Load Preset"),
                             fromTwips(960, 1800, 1095, 375));
    m_goBtn = makeButton(frame, QStringLiteral("GoBtn"), tr("Generate Mosaigram"),
                         fromTwips(2160, 1800, 1935, 375));

    connect(m_transText, &QPlainTextEdit::textChanged, this, &Main::TransText_Change);
    connect(m_goBtn, &QPushButton::clicked, this, &Main::Generate);
    connect(m_clearBtn, &QPushButton::clicked, this, &Main::Clear);
    connect(m_presetBtn, &QPushButton::clicked, this, &Main::PresetBtn_Click);
}

void Main::createEmoticonFrame(QWidget *client)
{
    using ListWidth = EmoticonPicker::ListWidth;
    QGroupBox *frame = makeFrame(client, QStringLiteral("EmotiFrame"), tr("Emoticons"),
                                 fromTwips(120, 2520, 4215, 1215));
    QLabel *fgLabel = makeLabel(frame, QStringLiteral("Label1"), tr("Foreground Emoticon:"),
                                fromTwips(135, 315, 1575, 255));
    m_fgCombo = makeEmoticonPicker(frame, QStringLiteral("FGCombo"),
                                   fromTwips(1800, 240, 2295, 375), ListWidth::FitsNames);
    nameWithLabel(fgLabel, m_fgCombo);
    QLabel *bgLabel = makeLabel(frame, QStringLiteral("Label2"), tr("Background Emoticon:"),
                                fromTwips(135, 780, 1635, 255));
    m_bgCombo = makeEmoticonPicker(frame, QStringLiteral("BGCombo"),
                                   fromTwips(1800, 720, 2295, 375), ListWidth::FitsNames);
    nameWithLabel(bgLabel, m_bgCombo);
}

void Main::createResultFrame(QWidget *client)
{
    QGroupBox *frame = makeFrame(client, QStringLiteral("ResFrame"), tr("Results"),
                                 fromTwips(4440, 120, 4575, 3615));
    // No word wrap: each grid row stays one line. A copy is the result text exactly, with the
    // CR LF line breaks "Results length" counts.
    m_resText = makeReadOnlyText(new PlainTextBox(frame), QStringLiteral("ResText"), QString(),
                                 fromTwips(120, 240, 4335, 3255));
    m_resText->setCopyLineBreak(QStringLiteral("\r\n"));
    m_resText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_resText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_resText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Main::createStatisticsFrame(QWidget *client)
{
    QGroupBox *frame = makeFrame(client, QStringLiteral("StatsFrame"), tr("Statistics"),
                                 fromTwips(120, 3840, 8895, 2055));

    // The five counts: a label at the left, its box at twips 2280, one row every 360 twips.
    struct CountRow {
        const char16_t *label;
        const char *caption;
        int labelWidth;
        const char16_t *box;
        QLineEdit *Main::*member;
    };
    const CountRow rows[] = {
        {u"TxtLengthLabel", QT_TR_NOOP("Text length:"), 855, u"TxtLengthBox",
         &Main::m_txtLengthBox},
        {u"ResLengthLabel", QT_TR_NOOP("Results length:"), 1095, u"ResLengthBox",
         &Main::m_resLengthBox},
        {u"TtlEmotiUsedLabel", QT_TR_NOOP("Total Emoticons used:"), 1695, u"TtlEmotiUsedBox",
         &Main::m_ttlEmotiUsedBox},
        {u"EmotiBGUsedLabel", QT_TR_NOOP("Background Emoticons used:"), 2175, u"EmotiBGUsedBox",
         &Main::m_emotiBGUsedBox},
        {u"EmotiFGUsedLabel", QT_TR_NOOP("Foreground Emoticons used:"), 2055, u"EmotiFGUsedBox",
         &Main::m_emotiFGUsedBox},
    };
    int top = 240;
    for (const CountRow &row : rows) {
        QLabel *label = makeLabel(frame, QString::fromUtf16(row.label), tr(row.caption),
                                  fromTwips(120, top, row.labelWidth, 255));
        this->*row.member = makeDisplayBox(frame, QString::fromUtf16(row.box), Zero,
                                           Qt::AlignHCenter, fromTwips(2280, top, 975, 285));
        nameWithLabel(label, this->*row.member);
        top += 360;
    }

    QLabel *unRecogLabel =
        makeLabel(frame, QStringLiteral("UnRecogLabel"), tr("Un-recognised characters:"),
                  fromTwips(3480, 240, 1935, 255));
    m_unRecogBox = makeDisplayBox(frame, QStringLiteral("UnRecogBox"), noneText(), Qt::AlignLeft,
                                  fromTwips(5400, 240, 3375, 285));
    m_unRecogBox->setLayoutDirection(Qt::LeftToRight);
    nameWithLabel(unRecogLabel, m_unRecogBox);
    showUnrecognised(noneText());
    QLabel *infoLabel = makeLabel(frame, QStringLiteral("InfoLabel"), tr("Information:"),
                                  fromTwips(3480, 600, 855, 255));
    m_infoBox = makeReadOnlyText(new QPlainTextEdit(frame), QStringLiteral("InfoBox"), noneText(),
                                 fromTwips(3480, 840, 5295, 1095));
    m_infoBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_infoBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infoBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    nameWithLabel(infoLabel, m_infoBox);
}

void Main::setFocusOrder()
{
    const QList<QWidget *> order = {m_resText, m_transText, m_goBtn,     m_fgCombo,
                                    m_bgCombo, m_infoBox,   m_presetBtn, m_clearBtn};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Main::selectStoredDefaults()
{
    const StoredOptions stored = StoredOptions::load();
    selectPosition(m_bgCombo, stored.defaultBackground());
    selectPosition(m_fgCombo, stored.defaultForeground());
}

void Main::placeCentred()
{
    const QRect screenArea = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screenArea));
}

void Main::Generate()
{
    const QString text = m_transText->crLfText();
    if (text.isEmpty()) {
        m_platform.showMessage(refusalText(TextRefusal::Empty),
                               tr("Text to translate is not present"),
                               Platform::MessageIcon::Information);
        return;
    }
    // Recorded before translating, so even a refused text leaves the picks it was tried with.
    const int background = selectedPosition(m_bgCombo);
    const int foreground = selectedPosition(m_fgCombo);
    setCurrentPicks(background, foreground);
    if (m_functions.TranslateText(text)) {
        setPictureName(text);
        showResult(background, foreground);
    }
}

void Main::CalculateIt(const QString &CThisBG, const QString &CThisFG)
{
    showResult(EmoticonCatalogue::positionFromText(CThisBG),
               EmoticonCatalogue::positionFromText(CThisFG));
}

void Main::ApplyPreset(const QString &presetRows, qint16 presetBG, qint16 presetFG,
                       qint16 presetWidth, qint16 presetHeight)
{
    const PresetPicks picks =
        loadPreset(m_functions.grid(), presetRows, presetBG, presetFG, presetWidth, presetHeight);
    setPictureName(presetName(presetRows, presetBG, presetFG));
    showResult(picks.background, picks.foreground);
}

void Main::setCurrentPicks(int background, int foreground)
{
    m_currentBG = background;
    m_currentFG = foreground;
    if (m_preview != nullptr)
        m_preview->setPicks(background, foreground);
    if (m_share != nullptr)
        m_share->setPicks(background, foreground);
}

void Main::setPictureName(const QString &name)
{
    m_pictureName = name;
    if (m_share != nullptr)
        m_share->setPictureName(name);
}

void Main::showResult(int background, int foreground)
{
    setCurrentPicks(background, foreground);
    const MessageGrid &grid = m_functions.grid();
    const ResultSummary result =
        ComputeResult(grid.GridText, grid.Unrecognised, background, foreground);

    m_resText->setPlainText(result.ResultText);
    m_resLengthBox->setText(QString::number(result.ResultLength));
    setBoxColour(m_resLengthBox, colourFromValue(verdictColour(result.Verdict)));
    m_ttlEmotiUsedBox->setText(QString::number(result.TotalUsed));
    m_emotiFGUsedBox->setText(QString::number(result.ForegroundUsed));
    m_emotiBGUsedBox->setText(QString::number(result.BackgroundUsed));
    showUnrecognised(grid.Unrecognised.isEmpty() ? noneText() : result.UnrecognisedText);
    m_infoBox->setPlainText(adviceText(result.Verdict));

    updateOpenPreview();
    refreshOpenShare();
}

// The box shows the start of a long list; its tool tip shows all of it, wrapped.
void Main::showUnrecognised(const QString &list)
{
    const QString shown = leftToRightList(list);
    m_unRecogBox->setText(shown);
    m_unRecogBox->setCursorPosition(0);
    m_unRecogBox->setToolTip(QStringLiteral("<p>") + shown.toHtmlEscaped() +
                             QStringLiteral("</p>"));
}

void Main::TransText_Change()
{
    const int length = m_transText->length();
    m_txtLengthBox->setText(QString::number(length));
    m_clearBtn->setEnabled(length > 0);
    if (length > 8)
        setBoxColour(m_txtLengthBox, QColor(255, 0, 0));
    else if (length >= 6)
        setBoxColour(m_txtLengthBox, QColor(255, 255, 0));
    else if (length >= 1)
        setBoxColour(m_txtLengthBox, QColor(0, 255, 0));
    else
        setNormalBoxColour(m_txtLengthBox);
}

void Main::Clear()
{
    m_goBtn->setEnabled(true);
    m_transText->setEnabled(true);
    m_clearBtn->setEnabled(false);

    m_transText->clear();
    m_resText->clear();

    m_txtLengthBox->setText(Zero);
    setNormalBoxColour(m_txtLengthBox);
    m_resLengthBox->setText(Zero);
    setNormalBoxColour(m_resLengthBox);

    m_ttlEmotiUsedBox->setText(Zero);
    m_emotiBGUsedBox->setText(Zero);
    m_emotiFGUsedBox->setText(Zero);
    showUnrecognised(noneText());
    m_infoBox->setPlainText(noneText());

    m_functions.grid().clear();
    setPictureName({});
    clearOpenPreview();
    refreshOpenShare();
    // Clear has just disabled itself and lost the focus: the next keystrokes go to the text.
    m_transText->setFocus(Qt::OtherFocusReason);
}

void Main::FileMenu_Quit_Click()
{
    m_platform.exitNow(EXIT_SUCCESS);
}

void Main::closeEvent(QCloseEvent *event)
{
    closeOpenPreview();
    if (m_share != nullptr)
        m_share->close();
    event->accept();
}

// ---- The secondary windows ----

bool Main::previewChecked() const
{
    return m_viewMenuPrev->isChecked();
}

PrevFrm *Main::previewWindow() const
{
    return m_preview;
}

// The item has already toggled its own check mark when this runs, so whether the window is
// open decides, and the check mark is set to match.
void Main::ViewMenu_Prev_Click()
{
    if (m_preview != nullptr) {
        m_viewMenuPrev->setChecked(false);
        closeOpenPreview();
        return;
    }
    m_viewMenuPrev->setChecked(true);
    // The preview reads the run's one grid, so it always shows what the grid holds now.
    m_preview = new PrevFrm(m_functions.grid(), *this);
    m_preview->setPicks(m_currentBG, m_currentFG);
    // However the window closes, it has emptied its cells by now; the check mark goes with it.
    connect(m_preview, &QDialog::finished, this, [this] {
        m_viewMenuPrev->setChecked(false);
        m_preview = nullptr;
    });
    m_preview->show();
    updateOpenPreview();
}

ShareWindow *Main::shareWindow() const
{
    return m_share;
}

// One Share window at a time, beside this one: a second choice of the item brings it to the
// front. It reads the run's one grid and is told the picks and every change of the picture.
void Main::FileMenu_Share_Click()
{
    if (m_share != nullptr) {
        m_share->raise();
        m_share->activateWindow();
        return;
    }
    m_share = new ShareWindow(m_functions.grid(), m_currentBG, m_currentFG, m_pictureName,
                              m_platform, *this);
    // The text box and Generate stay in reach: the user goes on writing while it is open.
    m_share->showBeside({m_transText, m_goBtn});
}

// The Presets, Options and About windows are built anew at each opening, stand in for this
// window while open and delete themselves when they close.
void Main::PresetBtn_Click()
{
    auto *presets = new PresetFrm(*this);
    connect(presets, &PresetFrm::presetChosen, this, &Main::loadChosenPreset);
    connect(presets, &StandInWindow::closed, this, &Main::raiseOpenPreview);
    presets->Open();
}

void Main::ViewMenu_Opt_Click()
{
    OptionsFrm *options = OptionsFrm::openOver(m_platform, *this);
    if (options != nullptr) {
        connect(options, &OptionsFrm::optionsSaved, this, &Main::recolourOpenPreview);
        connect(options, &StandInWindow::closed, this, &Main::raiseOpenPreview);
    }
}

void Main::HelpMenu_Abt_Click()
{
    auto *about = new AboutFrm(m_appVersion, m_platform, *this);
    connect(about, &StandInWindow::closed, this, &Main::raiseOpenPreview);
    about->Open();
}

void Main::loadChosenPreset(const Preset &preset)
{
    ApplyPreset(preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
                preset.PresetHeight);
    // The picture now shown is the preset's: the text entry stays locked until Clear.
    m_transText->setEnabled(false);
    m_goBtn->setEnabled(false);
    m_clearBtn->setEnabled(true);
}

// CalculateIt's last step: fit the bars to the new grid (each reset redraws at once), then
// draw at their positions, 0 and 0.
void Main::updateOpenPreview()
{
    if (!previewChecked() || m_preview == nullptr)
        return;
    m_preview->UpdateScrolls();
    m_preview->redraw();
}

// Clear's last step: the window stays open, its bars keep their ranges and positions.
void Main::clearOpenPreview()
{
    if (previewChecked() && m_preview != nullptr)
        ClearPreview(*m_preview);
}

void Main::closeOpenPreview()
{
    if (m_preview != nullptr)
        m_preview->close();
}

// Back from a window that stood in for this one: an open preview stays above this window.
void Main::raiseOpenPreview()
{
    if (previewChecked() && m_preview != nullptr)
        m_preview->showAboveOwner();
}

void Main::recolourOpenPreview(qint32 colour)
{
    if (previewChecked() && m_preview != nullptr)
        m_preview->ChangeColour(colour);
}

void Main::refreshOpenShare()
{
    if (m_share != nullptr)
        m_share->refresh();
}
