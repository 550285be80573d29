#include "optionsfrm.h"

#include "colour.h"
#include "controls.h"
#include "emoticon.h"
#include "letteringpage.h"
#include "numbertext.h"
#include "platform.h"
#include "settingsmessages.h"
#include "storedoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The colour button's caption, which is also the colour dialog's title.
QString colourDialogTitle()
{
    return OptionsFrm::tr("Select Colour...");
}

enum Page { GeneralPage, PresetsPage, TextOptionsPage, PreviewOptionsPage, LetteringTabPage };

QCheckBox *placeCheck(QWidget *parent, const QString &name, const QString &caption,
                      const QRect &geometry)
{
    auto *check = placeControl(new QCheckBox(caption, parent), name, geometry);
    // A stored 2 shows the box greyed; the user's first click leaves that state for good.
    const auto leaveGreyed = [check](Qt::CheckState state) {
        if (state != Qt::PartiallyChecked)
            check->setTristate(false);
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QObject::connect(check, &QCheckBox::checkStateChanged, check, leaveGreyed);
#else
    // Before Qt 6.7 the only signal gives the state as an int.
    QObject::connect(check, &QCheckBox::stateChanged, check,
                     [leaveGreyed](int state) { leaveGreyed(static_cast<Qt::CheckState>(state)); });
#endif
    return check;
}

// A stored switch as a check-box state, rounded half to even: 0 clear, 1 checked, 2 greyed
// (the table lets no other number through as usable).
Qt::CheckState storedCheckState(double stored)
{
    switch (static_cast<int>(std::nearbyint(stored))) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The line that tells the user which stored value could not be used. A value typed by hand
// may be long: the line shows its start.
QString unusableValueLine(const QString &key, const QString &found)
{
    constexpr int Shown = 40;
    const QString value = found.size() > Shown ? found.left(Shown) + QStringLiteral("...") : found;
    return OptionsFrm::tr("%1 holds \"%2\" in %3; its default is shown instead.")
        .arg(key, value, QDir::toNativeSeparators(StoredOptions::filePath()));
}

bool isOn(const QCheckBox *check)
{
    return check->checkState() == Qt::Checked;
}

} // namespace

OptionsFrm::OptionsFrm(Platform &platform, QWidget &owner)
    : StandInWindow(owner), m_platform(platform)
{
    setObjectName(QStringLiteral("OptionsFrm"));
    setWindowTitle(tr("Options"));
    setFixedSize(401, 249);

    buildWindow();
    m_optTabs->setCurrentIndex(GeneralPage);
    OptTabs_Click(GeneralPage);
}

OptionsFrm *OptionsFrm::openOver(Platform &platform, QWidget &owner)
{
    auto *window = new OptionsFrm(platform, owner);
    window->LoadSettings();
    window->showInPlaceOfOwner(nullptr);
    return window;
}

void OptionsFrm::buildWindow()
{
    // The tab strip only selects a page: its own pages stay empty, and the four pages are the
    // window's widgets laid over its panel, all at one place.
    m_optTabs =
        placeControl(new QTabWidget(this), QStringLiteral("OptTabs"), QRect(8, 8, 385, 201));
    const struct {
        QString caption;
        QString toolTip;
    } tabs[PageCount] = {
        {tr("General"), tr("Basic options.")},
        {tr("Presets"), tr("Preset Mosaigram options")},
        {tr("Text Options"), tr("Mosaigram text options.")},
        {tr("Preview Options"), tr("Options related to the preview window.")},
        {tr("Lettering"), tr("Block letters or letters from a font.")},
    };
    for (const auto &tab : tabs) {
        const int index = m_optTabs->addTab(new QWidget(m_optTabs), tab.caption);
        m_optTabs->setTabToolTip(index, tab.toolTip);
    }

    m_letteringPage = new LetteringPage(m_platform, this);
    for (int index = 0; index < PageCount; ++index) {
        QWidget *page =
            placeControl(index == LetteringTabPage ? m_letteringPage : new QWidget(this),
                         QStringLiteral("OptFrame"), QRect(16, 32, 369, 169));
        page->setProperty("Index", index);
        m_optFrame.at(static_cast<std::size_t>(index)) = page;
    }
    buildGeneralPage(OptFrame(GeneralPage));
    buildPresetsPage(OptFrame(PresetsPage));
    buildTextOptionsPage(OptFrame(TextOptionsPage));
    buildPreviewOptionsPage(OptFrame(PreviewOptionsPage));

    // Enter presses none of the buttons, and Esc closes nothing: the window is a plain widget,
    // not a QDialog.
    m_cancelBtn =
        makeButton(this, QStringLiteral("CancelBtn"), tr("Cancel"), QRect(64, 216, 105, 25));
    m_apllyBtn =
        makeButton(this, QStringLiteral("ApllyBtn"), tr("Apply"), QRect(176, 216, 105, 25));
    m_okBtn = makeButton(this, QStringLiteral("OKBtn"), tr("OK"), QRect(288, 216, 105, 25));
    setKeyboardOrder();

    connect(m_optTabs, &QTabWidget::currentChanged, this, &OptionsFrm::OptTabs_Click);
    connect(m_okBtn, &QPushButton::clicked, this, &OptionsFrm::OKBtn_Click);
    connect(m_apllyBtn, &QPushButton::clicked, this, &OptionsFrm::ApllyBtn_Click);
    connect(m_cancelBtn, &QPushButton::clicked, this, &OptionsFrm::CancelBtn_Click);
    connect(m_genDefBtn, &QPushButton::clicked, this, &OptionsFrm::GenDefBtn_Click);
    connect(m_txtOptDefBtn, &QPushButton::clicked, this, &OptionsFrm::TxtOptDefBtn_Click);
    connect(m_prevDefBtn, &QPushButton::clicked, this, &OptionsFrm::PrevDefBtn_Click);
    connect(m_colorBtn, &QPushButton::clicked, this, &OptionsFrm::ColorBtn_Click);
}

void OptionsFrm::buildGeneralPage(QWidget *page)
{
    QLabel *fgLabel = makeLabel(page, QStringLiteral("Label2"), tr("Default foreground Emoticon:"),
                                QRect(9, 21, 141, 17));
    m_fgCombo = makeEmoticonPicker(page, QStringLiteral("FGCombo"), QRect(208, 16, 153, 22));
    nameWithLabel(fgLabel, m_fgCombo);
    QLabel *bgLabel = makeLabel(page, QStringLiteral("Label1"), tr("Default background Emoticon:"),
                                QRect(9, 52, 147, 17));
    m_bgCombo = makeEmoticonPicker(page, QStringLiteral("BGCombo"), QRect(208, 48, 153, 22));
    nameWithLabel(bgLabel, m_bgCombo);
    m_genDefBtn = makeButton(page, QStringLiteral("GenDefBtn"), tr("Restore Defaults"),
                             QRect(128, 144, 113, 25));
}

void OptionsFrm::buildPresetsPage(QWidget *page)
{
    QLabel *note = makeLabel(page, QStringLiteral("Label3"),
                             tr("No preset options are available yet."), QRect(0, 80, 369, 17));
    note->setAlignment(Qt::AlignCenter);
    // Greyed like disabled text: there is nothing to change on this page.
    note->setEnabled(false);
}

void OptionsFrm::buildTextOptionsPage(QWidget *page)
{
    m_showLeftCheck = placeCheck(
        page, QStringLiteral("ShowLeftCheck"),
        tr("Create a margin at the left and right sides of the Mosaigram."), QRect(8, 16, 353, 17));
    m_showTopCheck = placeCheck(page, QStringLiteral("ShowTopCheck"),
                                tr("Create a margin at the top and bottom sides of the Mosaigram."),
                                QRect(8, 40, 353, 17));
    m_spaceLineCheck = placeCheck(page, QStringLiteral("SpaceLineCheck"),
                                  tr("Create a small space inbetween each line of the Mosaigram."),
                                  QRect(8, 64, 353, 17));
    m_extCharsCheck = placeCheck(page, QStringLiteral("ExtCharsCheck"),
                                 tr("Draw digits and punctuation too."), QRect(8, 88, 353, 17));
    m_txtOptDefBtn = makeButton(page, QStringLiteral("TxtOptDefBtn"), tr("Restore Defaults"),
                                QRect(128, 144, 113, 25));
}

void OptionsFrm::buildPreviewOptionsPage(QWidget *page)
{
    QLabel *colourLabel =
        makeLabel(page, QStringLiteral("BGLabel"), tr("Background Colour:"), QRect(9, 22, 97, 17));
    m_colourShape =
        placeControl(new QFrame(page), QStringLiteral("ColourShape"), QRect(168, 16, 57, 24));
    nameWithLabel(colourLabel, m_colourShape);
    m_colourShape->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_colourShape->setAutoFillBackground(true);
    QPalette outline = m_colourShape->palette();
    outline.setColor(QPalette::WindowText, Qt::black);
    m_colourShape->setPalette(outline);
    setSwatchColour(Qt::white);
    m_colorBtn =
        makeButton(page, QStringLiteral("ColorBtn"), colourDialogTitle(), QRect(232, 16, 128, 25));
    m_prevDefBtn = makeButton(page, QStringLiteral("PrevDefBtn"), tr("Restore Defaults"),
                              QRect(128, 144, 113, 25));
}

// The strip, the controls of the page on show (the hidden pages drop out of the chain), then
// the three buttons in their row order.
void OptionsFrm::setKeyboardOrder()
{
    const QList<QWidget *> order =
        QList<QWidget *>{m_optTabs,       m_fgCombo,      m_bgCombo,        m_genDefBtn,
                         m_showLeftCheck, m_showTopCheck, m_spaceLineCheck, m_extCharsCheck,
                         m_txtOptDefBtn,  m_colorBtn,     m_prevDefBtn} +
        m_letteringPage->keyboardOrder() + QList<QWidget *>{m_cancelBtn, m_apllyBtn, m_okBtn};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void OptionsFrm::OptTabs_Click(int selectedIndex)
{
    for (int index = 0; index < PageCount; ++index) {
        QWidget *page = OptFrame(index);
        const bool selected = index == selectedIndex;
        page->setEnabled(selected);
        page->setVisible(selected);
    }
}

bool OptionsFrm::SaveSettings(bool CloseIt)
{
    const int colour = valueFromColour(swatchColour());
    StoredOptions options;
    options.setPreviewColour(colour);
    options.setDefaultBackground(selectedPosition(m_bgCombo));
    options.setDefaultForeground(selectedPosition(m_fgCombo));
    options.setShowLeftSpace(isOn(m_showLeftCheck));
    options.setShowTopSpace(isOn(m_showTopCheck));
    options.setSpaceBetweenLine(isOn(m_spaceLineCheck));
    options.setExtendedChars(isOn(m_extCharsCheck));
    const LetteringPage::Choice lettering = m_letteringPage->choice();
    options.setLettering(lettering.useFont ? StoredOptions::Lettering::Font
                                           : StoredOptions::Lettering::Block);
    options.setLetteringFamily(lettering.font.family);
    options.setLetteringFile(lettering.font.file);
    options.setLetteringRows(lettering.font.rows);
    QString problem;
    if (!options.save(&problem)) {
        // The user's choices stay in the window, to be saved again once the cause is mended.
        showError(settingsSaveFailureText(problem));
        return false;
    }
    emit optionsSaved(colour);
    if (CloseIt)
        close();
    return true;
}

bool OptionsFrm::LoadSettings()
{
    using Option = StoredOptions::Option;
    const StoredOptions stored = StoredOptions::load();
    // A stored value that breaks its rule is named to the user and replaced by its default in
    // the control, so that the window opens and OK or Apply mends the file.
    QStringList unusable;
    for (const Option option : stored.unusableIn(StoredOptions::Section::Options))
        unusable << unusableValueLine(StoredOptions::field(option).key, stored.rawText(option));

    // A number that is no colour shows white, as the preview shows it (and as the default is).
    setSwatchColour(colourFromValue(stored.previewColour()));
    selectPosition(m_bgCombo, stored.defaultBackground());
    selectPosition(m_fgCombo, stored.defaultForeground());

    const struct {
        QCheckBox *check;
        Option option;
    } checks[] = {{m_showLeftCheck, Option::ShowLeftSpace},
                  {m_showTopCheck, Option::ShowTopSpace},
                  {m_spaceLineCheck, Option::SpaceBetweenLine},
                  {m_extCharsCheck, Option::ExtendedChars}};
    for (const auto &check : checks)
        check.check->setCheckState(
            storedCheckState(numberFromText(stored.usableText(check.option))));

    loadLettering(stored, unusable);

    if (unusable.isEmpty())
        return true;
    showError(tr("An error was encountered while loading the settings.\n") + unusable.join(u'\n'));
    return false;
}

void OptionsFrm::loadLettering(const StoredOptions &stored, QStringList &unusable)
{
    using Option = StoredOptions::Option;
    for (const Option option : stored.unusableIn(StoredOptions::Section::Lettering))
        unusable << unusableValueLine(StoredOptions::field(option).key, stored.rawText(option));

    LetteringPage::Choice choice;
    choice.useFont = stored.lettering() == StoredOptions::Lettering::Font;
    choice.font = {stored.letteringFamily(), stored.letteringFile(), stored.letteringRows()};
    m_letteringPage->setChoice(choice);
    // The stored font is gone: said at once, as Generate says it, so the user picks another.
    const QString problem = m_letteringPage->fontProblem();
    if (!problem.isEmpty())
        m_platform.showMessage(unusableFontMessage(problem), unusableFontTitle(),
                               Platform::MessageIcon::Information);
}

QColor OptionsFrm::swatchColour() const
{
    return m_colourShape->palette().color(QPalette::Window);
}

void OptionsFrm::setSwatchColour(const QColor &colour)
{
    QPalette fill = m_colourShape->palette();
    fill.setColor(QPalette::Window, colour);
    m_colourShape->setPalette(fill);
    // A screen reader tells the colour the swatch shows.
    m_colourShape->setAccessibleDescription(colour.name());
}

void OptionsFrm::showError(const QString &message)
{
    m_platform.showMessage(message, tr("Error"), Platform::MessageIcon::Critical);
}

void OptionsFrm::OKBtn_Click()
{
    hide();
    if (SaveSettings(true))
        return;
    // Still open, with the user's choices: back on screen, the main window still hidden.
    show();
    raise();
    activateWindow();
}

void OptionsFrm::ApllyBtn_Click()
{
    SaveSettings(false);
}

void OptionsFrm::CancelBtn_Click()
{
    hide();
    close();
}

void OptionsFrm::GenDefBtn_Click()
{
    selectPosition(m_bgCombo, EmoticonCatalogue::DefaultBackground);
    selectPosition(m_fgCombo, EmoticonCatalogue::DefaultForeground);
}

void OptionsFrm::TxtOptDefBtn_Click()
{
    m_showLeftCheck->setCheckState(Qt::Unchecked);
    m_showTopCheck->setCheckState(Qt::Unchecked);
    m_spaceLineCheck->setCheckState(Qt::Checked);
    m_extCharsCheck->setCheckState(Qt::Unchecked);
}

void OptionsFrm::PrevDefBtn_Click()
{
    setSwatchColour(Qt::white);
}

// A cancelled dialog answers the colour it was opened on, so the swatch keeps its colour.
void OptionsFrm::ColorBtn_Click()
{
    const QColor chosen = m_platform.chooseColour(swatchColour(), colourDialogTitle());
    if (chosen.isValid())
        setSwatchColour(chosen);
}
