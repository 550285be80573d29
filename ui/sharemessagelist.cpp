#include "sharemessagelist.h"

#include "controls.h"
#include "enginetexts.h"
#include "picturetext.h"
#include "plaintextcopy.h"
#include "sharepipeline.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

// A message box shows up to this many rows before it scrolls.
constexpr int MostRowsShown = 12;
// Emoji are drawn larger than the captions so that their pictures can be told apart.
constexpr int EmojiPixelSize = 16;

const char *const NoPicture =
    QT_TRANSLATE_NOOP("ShareMessageList", "No picture yet: type a text and press Generate "
                                          "Mosaigram, or load a preset, in the main window.");
const char *const NothingDrawn = QT_TRANSLATE_NOOP(
    "ShareMessageList", "Nothing to share: none of the text's characters can be drawn (digits and "
                        "signs need extended characters, in Options).");
const char *const FixCustomTexts = QT_TRANSLATE_NOOP(
    "ShareMessageList", "Give both custom texts, following the rules shown beside them.");

// The status line: the engine's, or what the user can do about its problem.
QString statusLine(const SharedPicture &shared)
{
    switch (shared.problem) {
    case ShareProblem::NoCells:
        // A Generate that drew nothing still leaves rows (without cells); a cleared picture
        // leaves none.
        return ShareMessageList::tr(shared.whole.isEmpty() ? NoPicture : NothingDrawn);
    case ShareProblem::CustomText:
        return ShareMessageList::tr(FixCustomTexts);
    case ShareProblem::None:
    case ShareProblem::RowTooLong:
        break;
    }
    return shareStatusText(shared);
}

QString partCaption(int number, qsizetype length, bool copied)
{
    QString caption = ShareMessageList::tr("Message %1: %2 characters").arg(number).arg(length);
    if (copied)
        caption += ShareMessageList::tr(" (copied)");
    return caption;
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

// The messages scroll in whatever height the window leaves them: they ask for no more than
// the least, so that the choices above them keep their height while the window has room.
class MessagesArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        return {QScrollArea::sizeHint().width(), minimumSizeHint().height()};
    }
};

} // namespace

ShareMessageList::ShareMessageList(QWidget *parent) : QGroupBox(tr("Messages"), parent)
{
    setObjectName(QStringLiteral("MessagesFrame"));
    auto *layout = new QVBoxLayout(this);

    auto *header = new QGridLayout;
    m_countLabel = named(new QLabel(this), QStringLiteral("CountLabel"));
    m_countLabel->setWordWrap(true);
    QFont bold = m_countLabel->font();
    bold.setBold(true);
    m_countLabel->setFont(bold);
    m_totalLengthLabel = named(new QLabel(this), QStringLiteral("TotalLengthLabel"));
    m_copyAllBtn = makeButton(this, QStringLiteral("CopyAllBtn"), tr("Copy &All"), {});
    m_copyAllBtn->setMinimumWidth(90);
    header->addWidget(m_countLabel, 0, 0);
    header->addWidget(m_totalLengthLabel, 1, 0);
    header->addWidget(m_copyAllBtn, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    header->setColumnStretch(0, 1);
    layout->addLayout(header);

    m_partsArea = named(new MessagesArea(this), QStringLiteral("PartsArea"));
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

    connect(m_copyAllBtn, &QPushButton::clicked, this, &ShareMessageList::copyAll);
}

QWidget *ShareMessageList::firstInTabOrder() const
{
    return m_copyAllBtn;
}

void ShareMessageList::showShared(const SharedPicture &shared, bool emoji)
{
    ++m_buildCount;
    const bool canCopyAll = shared.hasWhole();
    m_whole = canCopyAll ? shared.whole : QString();
    // A picture without cells has nothing to send, not even the empty rows it is written from.
    m_parts = shared.hasCells() ? shared.parts : QStringList();
    m_lengths = shared.hasCells() ? shared.partLengths : QList<qsizetype>();
    m_pictures = emoji;
    const QStringList &parts = m_parts;
    m_countLabel->setText(statusLine(shared));
    m_totalLengthLabel->setText(
        canCopyAll ? tr("The whole picture: %1 characters").arg(shared.wholeLength) : QString());
    m_copyAllBtn->setEnabled(canCopyAll);
    QFont partFont = font();
    if (emoji) {
        partFont = colourEmojiFirst(partFont);
        partFont.setPixelSize(EmojiPixelSize);
    }

    removeRowsFrom(parts.size());
    while (m_rows.size() < parts.size())
        m_rows.append(addPartRow(static_cast<int>(m_rows.size()) + 1));
    for (qsizetype i = 0; i < parts.size(); ++i)
        showPart(m_rows[i], static_cast<int>(i) + 1, parts[i], partFont);
    // A row that stays keeps its place only once its own layout has taken its box's new height.
    for (const PartRow &row : std::as_const(m_rows))
        row.row->layout()->activate();
    m_partsLayout->activate();

    // Tab goes through the messages in order, each box then its Copy, after Copy All; what
    // followed Copy All (the window's buttons) follows the last message.
    QWidget *previous = m_copyAllBtn;
    for (const PartRow &row : std::as_const(m_rows)) {
        for (QWidget *next : {static_cast<QWidget *>(row.box), static_cast<QWidget *>(row.copy)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    m_partsArea->verticalScrollBar()->setValue(0);
}

ShareMessageList::PartRow ShareMessageList::addPartRow(int number)
{
    PartRow part;
    part.row = named(new QWidget(m_partsArea->widget()), QStringLiteral("PartRow%1").arg(number));
    auto *grid = new QGridLayout(part.row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);

    part.label = named(new QLabel(part.row), QStringLiteral("PartLabel%1").arg(number));
    part.copy = makeButton(part.row, QStringLiteral("CopyBtn%1").arg(number), tr("Copy"), {});
    part.copy->setMinimumWidth(90);
    part.box = named(new PlainTextBox(part.row), QStringLiteral("PartText%1").arg(number));
    part.box->setLineWrapMode(QPlainTextEdit::NoWrap);
    part.box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    part.box->setAccessibleName(tr("Message %1").arg(number));

    grid->addWidget(part.label, 0, 0);
    grid->addWidget(part.copy, 0, 1);
    grid->addWidget(part.box, 1, 0, 1, 2);
    // Before the stretch that keeps the rows at the top.
    m_partsLayout->insertWidget(m_partsLayout->count() - 1, part.row);
    part.row->show(); // at once, not when the layout gets round to it: it can be copied now

    const qsizetype index = number - 1;
    connect(part.copy, &QPushButton::clicked, this, [this, index] { copyPart(index); });
    return part;
}

void ShareMessageList::showPart(const PartRow &row, int number, const QString &part,
                                const QFont &font)
{
    row.label->setText(partCaption(number, m_lengths.value(number - 1, part.size()), false));
    row.box->setFont(font);
    // Emoji are shown as pictures drawn once (see picturetext.h), not decoded at every paint.
    if (m_pictures)
        setPictureText(*row.box, part);
    else
        row.box->setPlainText(part);
    // Tall enough for all its rows, up to a few, with room for the horizontal bar.
    const int rows = static_cast<int>(part.count(u'\n')) + (part.endsWith(u'\n') ? 0 : 1);
    const int rowsShown = std::min(rows, MostRowsShown);
    row.box->setVerticalScrollBarPolicy(rows > MostRowsShown ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    const int rowHeight =
        m_pictures ? pictureLineHeight(font) : lineHeight(part.section(u'\n', 0, 0), font);
    row.box->setFixedHeight(
        rowsShown * rowHeight + 2 * static_cast<int>(row.box->document()->documentMargin()) +
        2 * row.box->frameWidth() + row.box->horizontalScrollBar()->sizeHint().height() + 4);
}

void ShareMessageList::removeRowsFrom(qsizetype count)
{
    // Deleted only once back in the event loop: the messages are cut again when the limit or a
    // custom text loses focus, which happens inside the press on a Copy button that may be on
    // one of these rows. A click that ends on a row gone copies nothing.
    while (m_rows.size() > count) {
        const PartRow row = m_rows.takeLast();
        row.copy->disconnect(this);
        row.row->hide();
        row.row->setParent(nullptr);
        row.row->deleteLater();
    }
}

void ShareMessageList::copyPart(qsizetype index)
{
    if (index < 0 || index >= m_parts.size())
        return;
    copyPlainText(m_parts[index]);
    m_rows[index].label->setText(partCaption(static_cast<int>(index) + 1,
                                             m_lengths.value(index, m_parts[index].size()), true));
}

void ShareMessageList::copyAll()
{
    if (!m_whole.isEmpty())
        copyPlainText(m_whole);
}
