#include "sharewindow.h"

#include "colour.h"
#include "controls.h"
#include "emoticonpictures.h"
#include "messagesplitter.h"
#include "mosaigramrenderer.h"
#include "placement.h"
#include "plaintextcopy.h"
#include "platform.h"
#include "pngfile.h"
#include "previewcolour.h"
#include "sharesettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

static_assert(ShareSettings::MinPictureScale == RenderOptions::MinScale &&
                  ShareSettings::MaxPictureScale == RenderOptions::MaxScale,
              "every scale the window offers is one the renderer draws");

namespace
{

constexpr QSize InitialSize(860, 720);
// Pixels between this window and the main window.
constexpr int PlacementGap = 8;
constexpr QSize MinimumSize(720, 440);
constexpr int CustomBoxWidth = 150;
// A message box shows up to this many rows before it scrolls.
constexpr int MostRowsShown = 12;
// Emoji are drawn larger than the captions so that their pictures can be told apart.
constexpr int EmojiPixelSize = 16;

const QString NoPicture = QStringLiteral("No picture yet: type a text and press Generate "
                                         "Mosaigram, or load a preset, in the main window.");
const QString FixCustomTexts =
    QStringLiteral("Give both custom texts, following the rules shown beside them.");
const QString ColourEmojiFamily = QStringLiteral("Noto Color Emoji");
const QString SavePictureTitle = QStringLiteral("Save Picture");
const QString PngFilter = QStringLiteral("PNG pictures (*.png)");

struct StyleItem {
    ShareStyle style;
    const char16_t *caption;
};
const StyleItem StyleItems[] = {
    {ShareStyle::Codes, u"Emoticon codes, as in Results"},
    {ShareStyle::Emoji, u"Emoji"},
    {ShareStyle::Shortcodes, u"Shortcodes such as :smiley:"},
    {ShareStyle::Custom, u"Custom texts"},
};

QString countText(qsizetype parts)
{
    return parts == 1 ? QStringLiteral("Fits in one message")
                      : QStringLiteral("%1 messages").arg(parts);
}

QString partCaption(int number, qsizetype length, bool copied)
{
    QString caption = QStringLiteral("Message %1: %2 characters").arg(number).arg(length);
    if (copied)
        caption += QStringLiteral(" (copied)");
    return caption;
}

QLabel *makeProblemLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    return label;
}

// Builds a control that a layout places, under its name.
template <typename T> T *named(T *control, const QString &objectName)
{
    control->setObjectName(objectName);
    return control;
}

// The height of one line of the text as drawn, with the fonts that stand in for the first
// one's missing characters (the colour emoji are taller than the letters).
int lineHeight(const QString &text, const QFont &font)
{
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return std::max(QFontMetrics(font).lineSpacing(), static_cast<int>(std::ceil(line.height())));
}

} // namespace

ShareWindow::ShareWindow(const MessageGrid &grid, Platform &platform, QWidget &owner)
    : QWidget(&owner, Qt::Window), m_grid(grid), m_platform(platform)
{
    setObjectName(QStringLiteral("ShareWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Share Mosaigram"));
    setWindowIcon(EmoticonPictures::windowIcon());
    // Frame captions sit on the frame's top line, as in the main window.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; "
        "padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0px 2px; }"));

    auto *column = named(new QVBoxLayout(this), QStringLiteral("ShareLayout"));
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    // The choices side by side: how the cells are written, where they go, how they are drawn.
    auto *choices = named(new QHBoxLayout, QStringLiteral("ChoicesRow"));
    choices->setSpacing(8);
    column->addLayout(choices);
    createStyleFrame(choices);
    createChatFrame(choices);
    createPictureFrame(choices);
    createMessagesFrame(column);

    auto *buttons = named(new QHBoxLayout, QStringLiteral("ButtonsRow"));
    buttons->addStretch();
    createPictureButtons(buttons);
    buttons->addSpacing(16);
    m_closeBtn = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("CloseBtn"));
    m_closeBtn->setAutoDefault(true);
    m_closeBtn->setMinimumWidth(90);
    buttons->addWidget(m_closeBtn);
    column->addLayout(buttons);
    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    restoreChoices();
    setMinimumSize(MinimumSize);
    resize(InitialSize);
    placeBeside(owner);
    refresh();
}

void ShareWindow::createStyleFrame(QBoxLayout *row)
{
    auto *frame = named(new QGroupBox(QStringLiteral("Style"), this), QStringLiteral("StyleFrame"));
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(2, 1);

    grid->addWidget(
        named(new QLabel(QStringLiteral("Cells as:"), frame), QStringLiteral("StyleLabel")), 0, 0);
    m_styleCombo = named(new QComboBox(frame), QStringLiteral("StyleCombo"));
    for (const StyleItem &item : StyleItems)
        m_styleCombo->addItem(QString::fromUtf16(item.caption), shareStyleId(item.style));
    grid->addWidget(m_styleCombo, 0, 1, 1, 2);

    auto addCustomRow = [&](int gridRow, const QString &prefix, const QString &caption) {
        auto *label = named(new QLabel(caption, frame), prefix + QStringLiteral("Label"));
        auto *box = named(new QLineEdit(frame), prefix + QStringLiteral("Box"));
        box->setFixedWidth(CustomBoxWidth);
        box->setMaxLength(4 * MaxCustomTextLength); // the rule itself is checked and shown
        box->setToolTip(QStringLiteral("Colour emoji need the package fonts-noto-color-emoji."));
        label->setBuddy(box);
        QLabel *problem = makeProblemLabel(frame, prefix + QStringLiteral("ProblemLabel"));
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(box, gridRow, 1);
        grid->addWidget(problem, gridRow, 2);
        connect(box, &QLineEdit::textEdited, this, &ShareWindow::customTextChanged);
        return std::pair{box, problem};
    };
    std::tie(m_customFGBox, m_customFGProblemLabel) =
        addCustomRow(1, QStringLiteral("CustomFG"), QStringLiteral("&Foreground:"));
    std::tie(m_customBGBox, m_customBGProblemLabel) =
        addCustomRow(2, QStringLiteral("CustomBG"), QStringLiteral("&Background:"));
    m_customFGBox->setFont(emojiFont());
    m_customBGBox->setFont(emojiFont());

    row->addWidget(frame, 3);
    connect(m_styleCombo, &QComboBox::currentIndexChanged, this, &ShareWindow::styleChanged);
}

void ShareWindow::createChatFrame(QBoxLayout *row)
{
    auto *frame = named(new QGroupBox(QStringLiteral("Chat"), this), QStringLiteral("ChatFrame"));
    auto *grid = new QGridLayout(frame);
    grid->setRowStretch(2, 1);

    grid->addWidget(
        named(new QLabel(QStringLiteral("Send to:"), frame), QStringLiteral("ChatLabel")), 0, 0);
    m_chatCombo = named(new QComboBox(frame), QStringLiteral("ChatCombo"));
    for (const ChatTarget &chat : ChatTargets::builtIn())
        m_chatCombo->addItem(chat.name, chat.id);
    m_chatCombo->addItem(QStringLiteral("Custom"), ShareSettings::CustomChat);
    grid->addWidget(m_chatCombo, 0, 1);

    auto *limitLabel =
        named(new QLabel(QStringLiteral("&Limit:"), frame), QStringLiteral("LimitLabel"));
    grid->addWidget(limitLabel, 1, 0);
    m_limitSpin = named(new QSpinBox(frame), QStringLiteral("LimitSpin"));
    m_limitSpin->setRange(ChatTargets::MinCustomLimit, ChatTargets::MaxCustomLimit);
    m_limitSpin->setSuffix(QStringLiteral(" characters"));
    m_limitSpin->setKeyboardTracking(false); // cut again once the number is typed
    limitLabel->setBuddy(m_limitSpin);
    grid->addWidget(m_limitSpin, 1, 1);

    row->addWidget(frame, 2);
    connect(m_chatCombo, &QComboBox::currentIndexChanged, this, &ShareWindow::chatChanged);
    connect(m_limitSpin, &QSpinBox::valueChanged, this, &ShareWindow::limitChanged);
}

void ShareWindow::createPictureFrame(QBoxLayout *row)
{
    auto *frame =
        named(new QGroupBox(QStringLiteral("Picture"), this), QStringLiteral("PictureFrame"));
    auto *grid = new QGridLayout(frame);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);

    auto *scaleLabel =
        named(new QLabel(QStringLiteral("&Scale:"), frame), QStringLiteral("ScaleLabel"));
    m_scaleSpin = named(new QSpinBox(frame), QStringLiteral("ScaleSpin"));
    m_scaleSpin->setRange(ShareSettings::MinPictureScale, ShareSettings::MaxPictureScale);
    m_scaleSpin->setSuffix(QStringLiteral("\u00d7")); // "2×": every pixel twice as large
    scaleLabel->setBuddy(m_scaleSpin);
    grid->addWidget(scaleLabel, 0, 0);
    grid->addWidget(m_scaleSpin, 0, 1);

    m_transparentCheck = named(new QCheckBox(QStringLiteral("&Transparent background"), frame),
                               QStringLiteral("TransparentCheck"));
    grid->addWidget(m_transparentCheck, 1, 0, 1, 3);
    m_pictureSizeLabel = named(new QLabel(frame), QStringLiteral("PictureSizeLabel"));
    grid->addWidget(m_pictureSizeLabel, 2, 0, 1, 3);

    row->addWidget(frame, 2);
    connect(m_scaleSpin, &QSpinBox::valueChanged, this, &ShareWindow::pictureScaleChanged);
    connect(m_transparentCheck, &QCheckBox::toggled, this, &ShareWindow::pictureTransparentChanged);
}

void ShareWindow::createPictureButtons(QBoxLayout *row)
{
    m_savePictureBtn =
        makeButton(this, QStringLiteral("SavePictureBtn"), QStringLiteral("Save &Picture..."), {});
    m_copyPictureBtn =
        makeButton(this, QStringLiteral("CopyPictureBtn"), QStringLiteral("C&opy Picture"), {});
    for (QPushButton *button : {m_savePictureBtn, m_copyPictureBtn}) {
        button->setMinimumWidth(110);
        row->addWidget(button);
    }
    connect(m_savePictureBtn, &QPushButton::clicked, this, &ShareWindow::savePicture);
    connect(m_copyPictureBtn, &QPushButton::clicked, this, &ShareWindow::copyPicture);
}

void ShareWindow::createMessagesFrame(QBoxLayout *column)
{
    auto *frame =
        named(new QGroupBox(QStringLiteral("Messages"), this), QStringLiteral("MessagesFrame"));
    auto *layout = new QVBoxLayout(frame);

    auto *header = new QGridLayout;
    m_countLabel = named(new QLabel(frame), QStringLiteral("CountLabel"));
    m_countLabel->setWordWrap(true);
    QFont bold = m_countLabel->font();
    bold.setBold(true);
    m_countLabel->setFont(bold);
    m_totalLengthLabel = named(new QLabel(frame), QStringLiteral("TotalLengthLabel"));
    m_copyAllBtn = makeButton(frame, QStringLiteral("CopyAllBtn"), QStringLiteral("Copy &All"), {});
    m_copyAllBtn->setMinimumWidth(90);
    header->addWidget(m_countLabel, 0, 0);
    header->addWidget(m_totalLengthLabel, 1, 0);
    header->addWidget(m_copyAllBtn, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    header->setColumnStretch(0, 1);
    layout->addLayout(header);

    m_partsArea = named(new QScrollArea(frame), QStringLiteral("PartsArea"));
    m_partsArea->setWidgetResizable(true);
    m_partsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops at the messages inside; the area scrolls to show the one with the focus.
    m_partsArea->setFocusPolicy(Qt::NoFocus);
    auto *panel = named(new QWidget(m_partsArea), QStringLiteral("PartsPanel"));
    m_partsLayout = new QVBoxLayout(panel);
    m_partsLayout->setContentsMargins(6, 6, 6, 6);
    m_partsLayout->setSpacing(10);
    m_partsLayout->addStretch(1);
    m_partsArea->setWidget(panel);
    layout->addWidget(m_partsArea, 1);

    column->addWidget(frame, 1);
    connect(m_copyAllBtn, &QPushButton::clicked, this, &ShareWindow::copyAll);
}

void ShareWindow::restoreChoices()
{
    m_restoring = true;
    const ShareSettings::Choices choices = ShareSettings::read();
    // First: choosing the custom chat below reads it at once.
    m_customLimit = choices.customLimit;
    m_styleCombo->setCurrentIndex(m_styleCombo->findData(shareStyleId(choices.style)));
    m_chatCombo->setCurrentIndex(m_chatCombo->findData(choices.chat));
    m_customFGBox->setText(choices.customForeground);
    m_customBGBox->setText(choices.customBackground);
    m_scaleSpin->setValue(choices.pictureScale);
    m_transparentCheck->setChecked(choices.pictureTransparent);
    chatChanged(); // puts the chat's limit into the box, storing nothing
    m_restoring = false;
    refresh();
}

void ShareWindow::setPicks(int background, int foreground)
{
    m_background = background;
    m_foreground = foreground;
}

void ShareWindow::setPictureName(const QString &name)
{
    m_pictureName = name;
}

ShareStyle ShareWindow::chosenStyle() const
{
    return shareStyleFromId(m_styleCombo->currentData().toString())
        .value_or(ShareSettings::DefaultStyle);
}

ChatTarget ShareWindow::chosenChat() const
{
    const ChatTarget *chat = ChatTargets::find(m_chatCombo->currentData().toString());
    return chat != nullptr ? *chat : ChatTargets::custom(m_customLimit);
}

std::optional<CellTexts> ShareWindow::chosenCells() const
{
    const ShareStyle style = chosenStyle();
    if (style != ShareStyle::Custom)
        return catalogueCellTexts(style, m_foreground, m_background);
    const CellTexts cells{m_customFGBox->text(), m_customBGBox->text()};
    if (!customTextProblem(cells.foreground).isEmpty() ||
        !customTextProblem(cells.background).isEmpty())
        return std::nullopt;
    return cells;
}

// A grid with no cell at all (cleared, or a text of nothing drawable) is nothing to share.
bool ShareWindow::hasPicture() const
{
    return m_grid.GridText.contains(u'0') || m_grid.GridText.contains(u'1');
}

void ShareWindow::styleChanged()
{
    if (!m_restoring)
        (void)ShareSettings::saveStyle(chosenStyle());
    refresh();
}

void ShareWindow::chatChanged()
{
    const ChatTarget chat = chosenChat();
    if (!m_restoring)
        (void)ShareSettings::saveChat(chat.id);
    // The box shows the chat's own limit; only the custom one can be changed.
    m_showingChatLimit = true;
    m_limitSpin->setValue(chat.limit);
    m_showingChatLimit = false;
    refresh();
}

void ShareWindow::limitChanged()
{
    if (m_showingChatLimit || ChatTargets::find(m_chatCombo->currentData().toString()) != nullptr)
        return;
    m_customLimit = m_limitSpin->value();
    (void)ShareSettings::saveCustomLimit(m_customLimit);
    refresh();
}

void ShareWindow::customTextChanged()
{
    (void)ShareSettings::saveCustomForeground(m_customFGBox->text());
    (void)ShareSettings::saveCustomBackground(m_customBGBox->text());
    refresh();
}

void ShareWindow::showCustomProblems()
{
    const bool custom = chosenStyle() == ShareStyle::Custom;
    m_customFGProblemLabel->setText(custom ? customTextProblem(m_customFGBox->text()) : QString());
    m_customBGProblemLabel->setText(custom ? customTextProblem(m_customBGBox->text()) : QString());
}

void ShareWindow::updateEnabledControls()
{
    const bool custom = chosenStyle() == ShareStyle::Custom;
    for (QWidget *control :
         {static_cast<QWidget *>(m_customFGBox), static_cast<QWidget *>(m_customBGBox)})
        control->setEnabled(custom);
    m_limitSpin->setEnabled(ChatTargets::find(m_chatCombo->currentData().toString()) == nullptr);
}

void ShareWindow::refresh()
{
    if (m_restoring)
        return;
    showCustomProblems();
    updateEnabledControls();
    showPictureSize();
    m_whole.clear();
    if (!hasPicture()) {
        showMessages(NoPicture, {}, false);
        return;
    }
    const std::optional<CellTexts> cells = chosenCells();
    if (!cells) {
        showMessages(FixCustomTexts, {}, false);
        return;
    }
    const ChatTarget chat = chosenChat();
    const StyledPicture picture = stylePicture(m_grid, *cells, chat.lineBreaks);
    m_whole = picture.text();
    const MessageSplit split = splitIntoMessages(picture, chat.limit);
    if (!split.ok())
        showMessages(split.error, {}, true);
    else
        showMessages(countText(split.parts.size()), split.parts, true);
}

void ShareWindow::showMessages(const QString &count, const QStringList &parts, bool canCopyAll)
{
    m_countLabel->setText(count);
    m_totalLengthLabel->setText(
        canCopyAll ? QStringLiteral("The whole picture: %1 characters").arg(m_whole.size())
                   : QString());
    m_copyAllBtn->setEnabled(canCopyAll);
    clearPartRows();
    m_parts = parts;
    for (qsizetype i = 0; i < parts.size(); ++i)
        addPartRow(static_cast<int>(i) + 1, parts[i]);
    // Tab goes through the messages in order, each box then its Copy, before Close.
    QWidget *previous = m_copyAllBtn;
    for (QWidget *row : std::as_const(m_partRows)) {
        for (QWidget *next : {static_cast<QWidget *>(row->findChild<PlainTextBox *>()),
                              static_cast<QWidget *>(row->findChild<QPushButton *>())}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    for (QWidget *next :
         {static_cast<QWidget *>(m_savePictureBtn), static_cast<QWidget *>(m_copyPictureBtn),
          static_cast<QWidget *>(m_closeBtn)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    m_partsArea->verticalScrollBar()->setValue(0);
}

void ShareWindow::clearPartRows()
{
    for (QWidget *row : std::as_const(m_partRows))
        delete row;
    m_partRows.clear();
    m_partLabels.clear();
}

void ShareWindow::addPartRow(int number, const QString &part)
{
    QWidget *panel = m_partsArea->widget();
    auto *row = named(new QWidget(panel), QStringLiteral("PartRow%1").arg(number));
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);

    auto *label = named(new QLabel(partCaption(number, part.size(), false), row),
                        QStringLiteral("PartLabel%1").arg(number));
    auto *copy =
        makeButton(row, QStringLiteral("CopyBtn%1").arg(number), QStringLiteral("Copy"), {});
    copy->setMinimumWidth(90);
    auto *box = named(new PlainTextBox(row), QStringLiteral("PartText%1").arg(number));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(pictureFont());
    box->setPlainText(part);
    // Tall enough for all its rows, up to a few, with room for the horizontal bar.
    const int rows = static_cast<int>(part.count(u'\n')) + (part.endsWith(u'\n') ? 0 : 1);
    const int rowsShown = std::min(rows, MostRowsShown);
    box->setVerticalScrollBarPolicy(rows > MostRowsShown ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(rowsShown * lineHeight(part.section(u'\n', 0, 0), box->font()) +
                        2 * static_cast<int>(box->document()->documentMargin()) +
                        2 * box->frameWidth() + box->horizontalScrollBar()->sizeHint().height() +
                        4);

    grid->addWidget(label, 0, 0);
    grid->addWidget(copy, 0, 1);
    grid->addWidget(box, 1, 0, 1, 2);
    // Before the stretch that keeps the rows at the top.
    m_partsLayout->insertWidget(m_partsLayout->count() - 1, row);
    row->show(); // at once, not when the layout gets round to it: it can be copied now
    m_partRows.append(row);
    m_partLabels.append(label);

    const int index = number - 1;
    connect(copy, &QPushButton::clicked, this, [this, index] { copyPart(index); });
}

void ShareWindow::copyPart(int index)
{
    if (index < 0 || index >= m_parts.size())
        return;
    copyPlainText(m_parts[index]);
    m_partLabels[index]->setText(partCaption(index + 1, m_parts[index].size(), true));
}

void ShareWindow::copyAll()
{
    if (!m_whole.isEmpty())
        copyPlainText(m_whole);
}

void ShareWindow::pictureScaleChanged()
{
    if (m_restoring)
        return;
    (void)ShareSettings::savePictureScale(m_scaleSpin->value());
    showPictureSize();
}

void ShareWindow::pictureTransparentChanged()
{
    if (m_restoring)
        return;
    (void)ShareSettings::savePictureTransparent(m_transparentCheck->isChecked());
    showPictureSize();
}

void ShareWindow::showPictureSize(bool copied)
{
    const bool picture = hasPicture();
    m_savePictureBtn->setEnabled(picture);
    m_copyPictureBtn->setEnabled(picture);
    if (!picture) {
        m_pictureSizeLabel->setText(QStringLiteral("No picture yet"));
        return;
    }
    const PictureSize size = mosaigramPictureSize(m_grid, m_scaleSpin->value());
    const QLocale locale = QLocale::c();
    QString text = QStringLiteral("%1 \u00d7 %2 pixels")
                       .arg(locale.toString(size.width), locale.toString(size.height));
    if (copied)
        text += QStringLiteral(" (copied)");
    m_pictureSizeLabel->setText(text);
}

RenderedPicture ShareWindow::drawPicture() const
{
    RenderOptions options;
    options.scale = m_scaleSpin->value();
    options.transparent = m_transparentCheck->isChecked();
    options.background = colourFromValue(storedPreviewColour());
    return renderMosaigram(m_grid, m_background, m_foreground, options);
}

void ShareWindow::savePicture()
{
    if (!hasPicture())
        return;
    // Drawn first, so that a picture too large to draw is told before a file name is asked.
    const RenderedPicture picture = drawPicture();
    if (!picture.ok()) {
        m_platform.showMessage(picture.error, SavePictureTitle, Platform::MessageIcon::Exclamation);
        return;
    }
    const QString path =
        m_platform.chooseSaveFile(SavePictureTitle, proposedPicturePath(), PngFilter);
    if (path.isEmpty())
        return;
    const QString error = writePng(picture.image, path);
    if (!error.isEmpty()) {
        m_platform.showMessage(error, SavePictureTitle, Platform::MessageIcon::Exclamation);
        return;
    }
    m_pictureFolder = QFileInfo(path).absolutePath();
}

void ShareWindow::copyPicture()
{
    if (!hasPicture())
        return;
    const RenderedPicture picture = drawPicture();
    if (!picture.ok()) {
        m_platform.showMessage(picture.error, QStringLiteral("Copy Picture"),
                               Platform::MessageIcon::Exclamation);
        return;
    }
    // As an image only: a program that takes pictures pastes it, one that takes text does not
    // paste a file name or a path instead.
    auto *mimeData = new QMimeData;
    mimeData->setImageData(picture.image);
    QGuiApplication::clipboard()->setMimeData(mimeData);
    showPictureSize(true);
}

QString ShareWindow::proposedPicturePath() const
{
    QString folder = m_pictureFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    return QDir(folder).filePath(pngFileName(m_pictureName));
}

QFont ShareWindow::pictureFont() const
{
    const ShareStyle style = chosenStyle();
    if (style != ShareStyle::Emoji && style != ShareStyle::Custom)
        return font();
    QFont pictureFont = emojiFont();
    pictureFont.setPixelSize(EmojiPixelSize);
    return pictureFont;
}

QFont ShareWindow::emojiFont() const
{
    // With only the colour font installed, Qt still draws several emoji in black from a text
    // font unless the colour font comes first.
    QFont emoji = font();
    emoji.setFamilies({ColourEmojiFamily, font().family()});
    return emoji;
}

// Beside the main window by the rule the preview follows, and wholly on the screen: no taller
// than the screen leaves room for (its message list scrolls), its title bar included.
void ShareWindow::placeBeside(const QWidget &owner)
{
    const QScreen *screen = owner.screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect ownerFrame = owner.frameGeometry();
    const QRect ownerClient = owner.geometry();
    // This window is not shown yet, so its frame is taken to be the main window's.
    const QMargins decoration(
        ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
        ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    const QSize room = available.size().shrunkBy(decoration);
    resize(size().boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room)));
    move(::placeBeside(size().grownBy(decoration), ownerFrame, available, PlacementGap));
}
