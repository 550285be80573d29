/*
 * The Options window's Lettering page: two radio buttons pick block letters or a font, the font is
 * an installed family from a list built on first show or a file picked through the platform, and a
 * spin box sets the rows. setChoice loads the controls and choice() reads them back, taking family
 * and file from members rather than from the list, so the choice holds even before the list
 * exists. Each change runs through updateControls to drawSample, which letters a fixed sample into
 * a MessageGrid and paints its cells into the sample label.
 */
#include "letteringpage.h"

#include "controls.h"
#include "platform.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Latin, Cyrillic and a Chinese character: what block letters cannot draw shows at once.
const QString SampleText = u"Aa Жж 字"_s;

// The grid drawn as squares: filled cells in the text colour on the base colour, as large as
// the box allows.
QPixmap sampleCells(const MessageGrid &grid, const QSize &box, const QPalette &palette)
{
    QPixmap pixmap(box);
    pixmap.fill(palette.color(QPalette::Base));
    // SkipEmptyParts drops the empty piece after a final CR LF, so only real rows are counted.
    const QStringList rows = grid.GridText.split(u"\r\n"_s, Qt::SkipEmptyParts);
    // A zero width would divide by zero in the cell size below.
    if (rows.isEmpty() || grid.GridWidth == 0)
        return pixmap;
    // The largest square that fits both ways, at least one pixel: a 300×40 box and a 30-wide,
    // 5-row grid give min(10, 8) = 8, then left = (300 − 240) / 2 = 30 and top = 0.
    const int cell =
        std::max(1, std::min(box.width() / grid.GridWidth, box.height() / int(rows.size())));
    const int left = (box.width() - cell * grid.GridWidth) / 2;
    const int top = (box.height() - cell * int(rows.size())) / 2;
    QPainter painter(&pixmap);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // Only '1' fills a cell; any other character leaves the base colour.
            if (rows[r][c] == u'1')
                painter.fillRect(left + c * cell, top + r * cell, cell, cell,
                                 palette.color(QPalette::Text));
        }
    }
    return pixmap;
}

} // namespace

QString unusableFontTitle()
{
    return LetteringPage::tr("Font Not Available");
}

QString unusableFontMessage(const QString &reason)
{
    // The reason comes first, then on its own line where to choose another font.
    return reason + u'\n' +
           LetteringPage::tr("Choose another font on the Lettering page of the Options.");
}

LetteringPage::LetteringPage(Platform &platform, QWidget *parent)
    : QWidget(parent), m_platform(platform)
{
    m_blockRadio = placeControl(new QRadioButton(tr("Block letters (A to Z)"), this),
                                u"BlockLettersRadio"_s, QRect(8, 4, 353, 17));
    m_fontRadio = placeControl(new QRadioButton(tr("Letters from a font:"), this),
                               u"FontLettersRadio"_s, QRect(8, 24, 353, 17));
    // The group makes the two radio buttons exclusive.
    auto *mode = new QButtonGroup(this);
    mode->addButton(m_blockRadio);
    mode->addButton(m_fontRadio);

    m_fileBtn =
        makeButton(this, u"LetteringFontFileBtn"_s, tr("Font File..."), QRect(240, 43, 121, 25));
    QLabel *rowsLabel =
        makeLabel(this, u"LetteringRowsLabel"_s, tr("Height in cells:"), QRect(24, 75, 89, 17));
    m_rowsSpin = placeControl(new QSpinBox(this), u"LetteringRowsSpin"_s, QRect(120, 72, 57, 22));
    m_rowsSpin->setRange(LetteringChoice::MinRows, LetteringChoice::MaxRows);
    nameWithLabel(rowsLabel, m_rowsSpin);
    m_fileLabel = makeLabel(this, u"LetteringFileLabel"_s, QString(), QRect(184, 75, 177, 17));
    m_sample = placeControl(new QLabel(this), u"LetteringSample"_s, QRect(8, 98, 353, 42));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setWordWrap(true);
    m_sample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_sample->setAccessibleName(tr("Sample"));
    m_defaultsBtn =
        makeButton(this, u"LetDefBtn"_s, tr("Restore Defaults"), QRect(128, 144, 113, 25));

    // toggled fires on both checking and unchecking, so this one connection covers a switch either
    // way.
    connect(m_blockRadio, &QRadioButton::toggled, this, &LetteringPage::updateControls);
    connect(m_fileBtn, &QPushButton::clicked, this, &LetteringPage::chooseFontFile);
    // The rows change only the sample, not which controls are enabled.
    connect(m_rowsSpin, &QSpinBox::valueChanged, this, &LetteringPage::drawSample);
    connect(m_defaultsBtn, &QPushButton::clicked, this, &LetteringPage::restoreDefaults);
    // Runs last so every control setChoice touches exists; the font list is still null here.
    restoreDefaults();
}

void LetteringPage::setChoice(const Choice &choice)
{
    // Keeps the spin box from drawing a sample from half-set state; updateControls draws once at
    // the end.
    const QSignalBlocker blockSpin(m_rowsSpin);
    (choice.useFont ? m_fontRadio : m_blockRadio)->setChecked(true);
    // An empty family falls back to the default family.
    m_family = choice.font.family.isEmpty() ? defaultLetteringFamily() : choice.font.family;
    if (m_fontCombo != nullptr) {
        // Without the blocker, currentFontChanged would clear m_fontFile and replace m_family with
        // whatever family the list shows.
        const QSignalBlocker blockCombo(m_fontCombo);
        m_fontCombo->setCurrentFont(QFont(m_family));
    }
    m_fontFile = choice.font.file;
    // Rows outside the valid range fall back to DefaultRows.
    m_rowsSpin->setValue(LetteringChoice::isValidRows(choice.font.rows)
                             ? choice.font.rows
                             : LetteringChoice::DefaultRows);
    updateControls();
}

LetteringPage::Choice LetteringPage::choice() const
{
    Choice choice;
    choice.useFont = m_fontRadio->isChecked();
    choice.font.family = m_family;
    choice.font.file = m_fontFile;
    choice.font.rows = m_rowsSpin->value();
    return choice;
}

void LetteringPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_fontCombo == nullptr)
        makeFontCombo();
}

void LetteringPage::makeFontCombo()
{
    m_fontCombo =
        placeControl(new QFontComboBox(this), u"LetteringFontCombo"_s, QRect(24, 44, 209, 22));
    m_fontCombo->setAccessibleName(tr("Font"));
    {
        const QSignalBlocker blockCombo(m_fontCombo);
        // Blocked for the same reason as in setChoice: the stored family and file must survive
        // building the list.
        m_fontCombo->setCurrentFont(QFont(m_family));
    }
    // Puts the list between the font radio and the file button, as keyboardOrder does.
    setTabOrder(m_fontRadio, m_fontCombo);
    setTabOrder(m_fontCombo, m_fileBtn);
    connect(m_fontCombo, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        // Picking a family replaces a file, or a family that is gone, as the choice.
        m_family = font.family();
        m_fontFile.clear();
        updateControls();
    });
    m_fontCombo->show();
    // Enables or disables the new list to match the radio buttons.
    updateControls();
}

void LetteringPage::restoreDefaults()
{
    // A default Choice has useFont false and an empty family, which setChoice turns into the
    // default family.
    setChoice({});
}

QString LetteringPage::fontProblem() const
{
    const Choice chosen = choice();
    if (!chosen.useFont)
        return {};
    // Opens the font only to test it; an empty error means it can be used.
    return LetteringFont::open(chosen.font).error();
}

QList<QWidget *> LetteringPage::keyboardOrder() const
{
    QList<QWidget *> order{m_blockRadio, m_fontRadio, m_fileBtn, m_rowsSpin, m_defaultsBtn};
    if (m_fontCombo != nullptr)
        order.insert(2, m_fontCombo);
    return order;
}

void LetteringPage::chooseFontFile()
{
    // The dialog starts in the current file's folder, or with no folder when there is none.
    const QString start = m_fontFile.isEmpty() ? QString() : QFileInfo(m_fontFile).absolutePath();
    const QString file = m_platform.chooseOpenFile(tr("Font File"), start,
                                                   tr("Fonts (*.ttf *.otf *.ttc);;All files (*)"));
    // An empty result means the dialog was cancelled; the current file stays.
    if (file.isEmpty())
        return;
    m_fontFile = file;
    updateControls();
}

void LetteringPage::updateControls()
{
    const bool font = m_fontRadio->isChecked();
    m_fileBtn->setEnabled(font);
    m_rowsSpin->setEnabled(font);
    if (m_fontCombo != nullptr)
        m_fontCombo->setEnabled(font);
    // The name is shortened in the middle to fit the label; the tool tip carries the full path.
    const QString fileName = QFileInfo(m_fontFile).fileName();
    m_fileLabel->setText(
        m_fileLabel->fontMetrics().elidedText(fileName, Qt::ElideMiddle, m_fileLabel->width()));
    m_fileLabel->setToolTip(m_fontFile);
    m_fileLabel->setEnabled(font);
    drawSample();
}

void LetteringPage::drawSample()
{
    const Choice chosen = choice();
    MessageGrid grid;
    if (!chosen.useFont) {
        // The block-letter translator is given the sample in upper case.
        translateText(SampleText.toUpper(), LayoutOptions{0, 0, 0, 0}, grid);
    } else {
        const LetteringFont font = LetteringFont::open(chosen.font);
        if (!font.isValid()) {
            // An unusable font shows its error as text in place of cells.
            m_sample->setPixmap({});
            m_sample->setText(font.error());
            return;
        }
        font.letter(SampleText, LayoutOptions{0, 0, 0, 0}, grid);
    }
    // The frame is taken off both sides so the pixmap fits inside it.
    const int frame = m_sample->frameWidth();
    m_sample->setPixmap(
        sampleCells(grid, m_sample->size() - QSize(2 * frame, 2 * frame), m_sample->palette()));
}
