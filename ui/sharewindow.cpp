#include "sharewindow.h"

#include "controls.h"
#include "emoticonpictures.h"
#include "enginetexts.h"
#include "placement.h"
#include "platform.h"
#include "settingsmessages.h"
#include "sharemessagelist.h"
#include "sharepictureexport.h"
#include "sharepipeline.h"
#include "storedoptions.h"
#include "verdictcolour.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace
{

// The size the window opens at where the screen has room.
constexpr QSize InitialSize(860, 720);
// Pixels between this window and the main window.
constexpr int PlacementGap = 8;
constexpr int CustomBoxWidth = 150;
// The drop-down lists ask for room for this many characters, not for their longest item, so
// that the choices fit side by side on a small screen (a narrow list shortens its shown item).
constexpr int ListContentsLength = 10;
// A custom text being typed is stored after this pause, if editing has not finished before.
constexpr std::chrono::milliseconds CustomTextPause(1000);

struct StyleItem {
    ShareStyle style;
    const char *caption;
};
const StyleItem StyleItems[] = {
    {ShareStyle::Codes, QT_TRANSLATE_NOOP("ShareWindow", "Emoticon codes, as in Results")},
    {ShareStyle::Emoji, QT_TRANSLATE_NOOP("ShareWindow", "Emoji")},
    {ShareStyle::Shortcodes, QT_TRANSLATE_NOOP("ShareWindow", "Shortcodes such as :smiley:")},
    {ShareStyle::Custom, QT_TRANSLATE_NOOP("ShareWindow", "Custom texts")},
};

// A red that reads on the window's background: dark on a light palette, light on a dark one.
QColor problemColour(const QColor &background)
{
    for (const QColor &red : {QColor(176, 0, 0), QColor(255, 138, 128)}) {
        if (contrastRatio(red, background) >= ReadableContrast)
            return red;
    }
    return readableTextColour(QColor(176, 0, 0), background);
}

// An empty label is hidden, so that a screen reader does not announce it.
void showSentence(QLabel *label, const QString &sentence)
{
    label->setText(sentence);
    label->setVisible(!sentence.isEmpty());
}

QLabel *makeProblemLabel(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *label = named(new QLabel(parent), name);
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, problemColour(palette.color(QPalette::Window)));
    label->setPalette(palette);
    return label;
}

QComboBox *makeChoiceList(QWidget *parent, const QString &name)
{
    auto *list = named(new QComboBox(parent), name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(ListContentsLength);
    // Short only where the window must be narrow: wherever there is room, the whole name shows.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

// The choices, as large as they are wherever the window has room for them: they scroll only
// when the screen is too small for the window to show them whole.
class ChoicesArea final : public QScrollArea
{
public:
    ChoicesArea(QWidget *choices, QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("ChoicesArea"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Tab goes to the choices inside, which it scrolls to
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        setWidgetResizable(true);
        setWidget(choices);
        choices->installEventFilter(this);
    }

    // The choices' own size, however large (a scroll area's own stays as first measured), and
    // as tall as they are at the width they have: a sentence shown among them wraps.
    QSize sizeHint() const override
    {
        QSize hint = widget()->sizeHint();
        if (widget()->hasHeightForWidth())
            hint.setHeight(
                std::max(hint.height(), widget()->heightForWidth(std::max(width(), hint.width()))));
        return hint;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A problem or a note shown among the choices makes them taller; a narrower window
        // makes a sentence among them wrap into more lines.
        if (watched == widget() &&
            (event->type() == QEvent::LayoutRequest ||
             (event->type() == QEvent::Resize &&
              static_cast<QResizeEvent *>(event)->oldSize().width() != widget()->width())))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

ShareWindow::ShareWindow(const MessageGrid &grid, int background, int foreground,
                         const QString &pictureName, Platform &platform, QWidget &owner)
    : QWidget(&owner, Qt::Window), m_grid(grid), m_platform(platform), m_background(background),
      m_foreground(foreground)
{
    setObjectName(QStringLiteral("ShareWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Share Mosaigram"));
    EmoticonPictures::giveWindowIcon(*this);
    // Frame captions sit on the frame's top line, as in the main window.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; "
        "padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0px 2px; }"));

    auto *column = named(new QVBoxLayout(this), QStringLiteral("ShareLayout"));
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    // The choices side by side: how the cells are written, where they go, how they are drawn.
    auto *choicesPanel = named(new QWidget, QStringLiteral("ChoicesPanel"));
    auto *choices = named(new QHBoxLayout(choicesPanel), QStringLiteral("ChoicesRow"));
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(8);
    choices->addWidget(createStyleFrame(), 7);
    choices->addWidget(createChatFrame(), 5);
    m_picture = new SharePictureExport(grid, platform, this);
    m_picture->setPicks(background, foreground);
    m_picture->setPictureName(pictureName);
    choices->addWidget(m_picture, 4);
    m_choicesArea = new ChoicesArea(choicesPanel, this);
    column->addWidget(m_choicesArea);
    m_messages = new ShareMessageList(this);
    column->addWidget(m_messages, 1);

    auto *buttons = named(new QHBoxLayout, QStringLiteral("ButtonsRow"));
    buttons->addStretch();
    buttons->addWidget(m_picture->saveButton());
    buttons->addWidget(m_picture->copyButton());
    buttons->addSpacing(16);
    m_closeBtn = named(new QPushButton(tr("Close"), this), QStringLiteral("CloseBtn"));
    m_closeBtn->setAutoDefault(true);
    m_closeBtn->setMinimumWidth(90);
    buttons->addWidget(m_closeBtn);
    column->addLayout(buttons);
    // The messages sit between the picture's choices and its buttons: the message list keeps
    // its rows right after its first control, so what follows that follows the last message.
    setTabOrder(m_messages->firstInTabOrder(), m_picture->saveButton());
    setTabOrder(m_picture->saveButton(), m_picture->copyButton());
    setTabOrder(m_picture->copyButton(), m_closeBtn);

    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_picture, &SharePictureExport::scaleChosen, this, [this](int scale) {
        store([scale](StoredOptions &options) { options.setSharePictureScale(scale); });
    });
    connect(m_picture, &SharePictureExport::transparencyChosen, this, [this](bool on) {
        store([on](StoredOptions &options) { options.setSharePictureTransparent(on); });
    });
    m_customTextPause.setSingleShot(true);
    m_customTextPause.setInterval(CustomTextPause);
    connect(&m_customTextPause, &QTimer::timeout, this, &ShareWindow::storeCustomTexts);

    restoreChoices();
    resize(InitialSize);
    refresh();
}

void ShareWindow::showBeside(const QList<const QWidget *> &keepClear)
{
    showResizableBeside(*this, *parentWidget(), keepClear, wholeChoicesSize(), PlacementGap);
}

// The window's own minimum lets the choices scroll; this one shows them whole.
QSize ShareWindow::wholeChoicesSize() const
{
    const QSize minimum = minimumSizeHint();
    const QSize choices = m_choicesArea->widget()->minimumSizeHint();
    const QMargins margins = layout()->contentsMargins();
    return {std::max(minimum.width(), choices.width() + margins.left() + margins.right()),
            minimum.height() +
                std::max(0, choices.height() - m_choicesArea->minimumSizeHint().height())};
}

QWidget *ShareWindow::createStyleFrame()
{
    auto *frame = named(new QGroupBox(tr("Style"), this), QStringLiteral("StyleFrame"));
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(2, 1);

    grid->addWidget(named(new QLabel(tr("Cells as:"), frame), QStringLiteral("StyleLabel")), 0, 0);
    m_styleCombo = makeChoiceList(frame, QStringLiteral("StyleCombo"));
    for (const StyleItem &item : StyleItems)
        m_styleCombo->addItem(tr(item.caption), shareStyleId(item.style));
    grid->addWidget(m_styleCombo, 0, 1, 1, 2);

    auto addCustomRow = [&](int gridRow, const QString &prefix, const QString &caption) {
        auto *label = named(new QLabel(caption, frame), prefix + QStringLiteral("Label"));
        auto *box = named(new QLineEdit(frame), prefix + QStringLiteral("Box"));
        box->setFixedWidth(CustomBoxWidth);
        box->setMaxLength(4 * MaxCustomTextLength); // the rule itself is checked and shown
        box->setFont(colourEmojiFirst(font()));
        box->setToolTip(tr("Colour emoji need the package fonts-noto-color-emoji."));
        label->setBuddy(box);
        QLabel *problem =
            makeProblemLabel(frame, prefix + QStringLiteral("ProblemLabel"),
                             tr("%1 text problem").arg(QString(caption).remove(u'&').chopped(1)));
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(box, gridRow, 1);
        grid->addWidget(problem, gridRow, 2);
        connect(box, &QLineEdit::textEdited, this, &ShareWindow::customTextEdited);
        connect(box, &QLineEdit::editingFinished, this, &ShareWindow::storeCustomTexts);
        return std::pair{box, problem};
    };
    std::tie(m_customFGBox, m_customFGProblemLabel) =
        addCustomRow(1, QStringLiteral("CustomFG"), tr("&Foreground:"));
    std::tie(m_customBGBox, m_customBGProblemLabel) =
        addCustomRow(2, QStringLiteral("CustomBG"), tr("&Background:"));

    connect(m_styleCombo, &QComboBox::currentIndexChanged, this, &ShareWindow::styleChanged);
    return frame;
}

// Escape closes the window once no control takes it: an open drop-down list takes it and
// closes only itself.
void ShareWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget *ShareWindow::createChatFrame()
{
    auto *frame = named(new QGroupBox(tr("Chat"), this), QStringLiteral("ChatFrame"));
    auto *grid = new QGridLayout(frame);

    grid->addWidget(named(new QLabel(tr("Send to:"), frame), QStringLiteral("ChatLabel")), 0, 0);
    m_chatCombo = makeChoiceList(frame, QStringLiteral("ChatCombo"));
    for (const ChatTarget &chat : ChatTargets::builtIn())
        m_chatCombo->addItem(chatName(chat), chat.id);
    m_chatCombo->addItem(tr("Custom"), ChatTargets::CustomId);
    grid->addWidget(m_chatCombo, 0, 1);

    auto *limitLabel = named(new QLabel(tr("&Limit:"), frame), QStringLiteral("LimitLabel"));
    grid->addWidget(limitLabel, 1, 0);
    m_limitSpin = named(new QSpinBox(frame), QStringLiteral("LimitSpin"));
    m_limitSpin->setRange(ChatTargets::MinCustomLimit, ChatTargets::MaxCustomLimit);
    m_limitSpin->setSuffix(tr(" characters"));
    m_limitSpin->setKeyboardTracking(false); // cut again once the number is typed
    limitLabel->setBuddy(m_limitSpin);
    grid->addWidget(m_limitSpin, 1, 1);
    // Beside the choice it is about: shortcodes for a chat that shows them as text.
    m_styleNoteLabel = named(new QLabel(frame), QStringLiteral("StyleNoteLabel"));
    m_styleNoteLabel->setWordWrap(true);
    m_styleNoteLabel->setAccessibleName(tr("Style note"));
    grid->addWidget(m_styleNoteLabel, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    connect(m_chatCombo, &QComboBox::currentIndexChanged, this, &ShareWindow::chatChanged);
    connect(m_limitSpin, &QSpinBox::valueChanged, this, &ShareWindow::limitChanged);
    return frame;
}

// The stored choices go into the controls without being stored back or shown one by one.
void ShareWindow::restoreChoices()
{
    const StoredOptions stored = StoredOptions::load();
    const QSignalBlocker styleBlocker(m_styleCombo);
    const QSignalBlocker chatBlocker(m_chatCombo);
    m_customLimit = stored.shareCustomLimit();
    m_styleCombo->setCurrentIndex(m_styleCombo->findData(shareStyleId(stored.shareStyle())));
    m_chatCombo->setCurrentIndex(m_chatCombo->findData(stored.shareChat()));
    m_storedForeground = stored.shareCustomForeground();
    m_storedBackground = stored.shareCustomBackground();
    m_customFGBox->setText(m_storedForeground);
    m_customBGBox->setText(m_storedBackground);
    m_picture->restoreChoices(stored.sharePictureScale(), stored.sharePictureTransparent());
    showChatLimit();
}

void ShareWindow::setPicks(int background, int foreground)
{
    m_background = background;
    m_foreground = foreground;
    m_picture->setPicks(background, foreground);
}

void ShareWindow::setPictureName(const QString &name)
{
    m_picture->setPictureName(name);
}

const QStringList &ShareWindow::parts() const
{
    return m_messages->parts();
}

const QString &ShareWindow::wholePicture() const
{
    return m_messages->wholePicture();
}

int ShareWindow::messageBuildCount() const
{
    return m_messages->buildCount();
}

ShareStyle ShareWindow::chosenStyle() const
{
    return shareStyleFromId(m_styleCombo->currentData().toString()).value_or(ShareStyle::Codes);
}

ChatTarget ShareWindow::chosenChat() const
{
    const ChatTarget *chat = ChatTargets::find(m_chatCombo->currentData().toString());
    return chat != nullptr ? *chat : ChatTargets::custom(m_customLimit);
}

bool ShareWindow::customChatChosen() const
{
    return ChatTargets::find(m_chatCombo->currentData().toString()) == nullptr;
}

void ShareWindow::styleChanged()
{
    const ShareStyle style = chosenStyle();
    store([style](StoredOptions &options) { options.setShareStyle(style); });
    refresh();
}

void ShareWindow::chatChanged()
{
    const QString chat = chosenChat().id;
    store([chat](StoredOptions &options) { options.setShareChat(chat); });
    showChatLimit();
    refresh();
}

void ShareWindow::limitChanged()
{
    if (!customChatChosen())
        return;
    m_customLimit = m_limitSpin->value();
    const int limit = m_customLimit;
    store([limit](StoredOptions &options) { options.setShareCustomLimit(limit); });
    refresh();
}

void ShareWindow::customTextEdited()
{
    m_customTextPause.start();
    refresh();
}

void ShareWindow::storeCustomTexts()
{
    m_customTextPause.stop();
    const QString foreground = m_customFGBox->text();
    const QString background = m_customBGBox->text();
    if (foreground == m_storedForeground && background == m_storedBackground)
        return;
    // Taken as stored before the write, so that a failure is told once, not at every focus
    // change; the next edit tries again.
    m_storedForeground = foreground;
    m_storedBackground = background;
    store([&](StoredOptions &options) {
        options.setShareCustomForeground(foreground);
        options.setShareCustomBackground(background);
    });
}

void ShareWindow::store(const std::function<void(StoredOptions &)> &set)
{
    StoredOptions options;
    set(options);
    QString problem;
    if (!options.save(&problem))
        showSettingsSaveFailure(m_platform, problem);
}

void ShareWindow::showChatLimit()
{
    // The box shows the chat's own limit; only the custom one can be changed.
    const QSignalBlocker blocker(m_limitSpin);
    m_limitSpin->setValue(chosenChat().limit);
    m_limitSpin->setEnabled(customChatChosen());
}

void ShareWindow::updateCustomControls()
{
    const bool custom = chosenStyle() == ShareStyle::Custom;
    m_customFGBox->setEnabled(custom);
    m_customBGBox->setEnabled(custom);
    // Each custom text's broken rule beside it; none while the style is not custom.
    showSentence(m_customFGProblemLabel,
                 custom ? customTextProblemText(m_customFGBox->text()) : QString());
    showSentence(m_customBGProblemLabel,
                 custom ? customTextProblemText(m_customBGBox->text()) : QString());
    showSentence(m_styleNoteLabel, shareStyleWarningText(chosenStyle(), chosenChat()));
}

void ShareWindow::refresh()
{
    updateCustomControls();
    m_picture->refresh();
    const ShareFormat format{
        chosenStyle(), {m_customFGBox->text(), m_customBGBox->text()}, chosenChat()};
    const ShareStyle style = format.style;
    m_messages->showShared(sharePicture(m_grid, m_foreground, m_background, format),
                           style == ShareStyle::Emoji || style == ShareStyle::Custom);
}

// The main window deletes this window without a close event when the program ends; a custom
// text box that loses the focus then must not call back into a window that is half gone.
ShareWindow::~ShareWindow()
{
    m_customFGBox->disconnect(this);
    m_customBGBox->disconnect(this);
}

void ShareWindow::closeEvent(QCloseEvent *event)
{
    storeCustomTexts();
    QWidget::closeEvent(event);
}
