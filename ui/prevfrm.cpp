#include "prevfrm.h"

#include "colour.h"
#include "controls.h"
#include "emoticon.h"
#include "emoticonpictures.h"
#include "enginetexts.h"
#include "placement.h"
#include "storedoptions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringView>
#include <QWheelEvent>

#include <algorithm>

namespace
{

// Geometry in pixels (15 twips each). Frame children are placed relative to the frame.
constexpr QSize ClientSize(513, 305);
constexpr QRect FrameRect(8, 8, 497, 257);
constexpr QRect ShapeRect(8, 16, 457, 209);
constexpr QRect HScrollRect(16, 232, 441, 17);
constexpr QRect VScrollRect(472, 24, 17, 193);
constexpr QRect CloseBtnRect(8, 272, 497, 25);
constexpr QPoint FirstCell(19, 24);
constexpr int ColumnPitch = 19;
constexpr int RowPitch = 24;
// The cells are as wide as the pictures, so no picture loses its rightmost pixel column; the
// columns then touch, as the pictures do in a chat window.
constexpr QSize CellSize(EmoticonPictures::Size, EmoticonPictures::Size);

// Moves a bar to 0 (redrawing if that is a change) and fits its range; a grid that fits the
// window leaves the bar disabled at 0.
void fitScroll(QScrollBar &bar, qint32 maximum)
{
    bar.setValue(0);
    bar.setRange(0, std::max(0, maximum));
    bar.setEnabled(maximum > 0);
}

QScrollBar *makeScroll(Qt::Orientation orientation, const QRect &geometry, const QString &name,
                       QWidget *parent)
{
    auto *bar = placeControl(new QScrollBar(orientation, parent), name, geometry);
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1); // a click on the track moves one step as well
    bar->setEnabled(false);
    return bar;
}

// What a screen reader reads for a cell: the emoticon it shows, or that it is empty, asked
// when it is read, so that a redraw only assigns pictures.
class PreviewCellAccessible final : public QAccessibleWidget
{
public:
    explicit PreviewCellAccessible(PreviewCell *cell)
        : QAccessibleWidget(cell, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const PreviewCell *>(widget())->pictureName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *previewCellAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PreviewCell") && object->isWidgetType())
        return new PreviewCellAccessible(static_cast<PreviewCell *>(object));
    return nullptr;
}

} // namespace

PreviewCell::PreviewCell(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PreviewCell::setPicture(int position)
{
    const int picture = EmoticonCatalogue::isValidPosition(position) ? position : 0;
    if (picture == m_picture)
        return;
    m_picture = picture;
    update();
}

QString PreviewCell::pictureName() const
{
    return m_picture != 0 ? emoticonName(EmoticonCatalogue::entries().at(m_picture - 1))
                          : tr("Empty");
}

void PreviewCell::setBackground(const QColor &colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void PreviewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_picture != 0)
        painter.drawPixmap(0, 0, EmoticonPictures::picture(m_picture));
}

PreviewShape::PreviewShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PreviewShape::setFillColour(const QColor &colour)
{
    m_fill = colour;
    update();
}

void PreviewShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(m_fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PrevFrm::PrevFrm(const MessageGrid &grid, QWidget &owner) : QDialog(&owner), m_grid(grid)
{
    setObjectName(QStringLiteral("PrevFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Mosaigram Preview"));
    // The cells answer screen readers through their own accessible interface, known to Qt once.
    static const bool cellsNamed = [] {
        QAccessible::installFactory(previewCellAccessible);
        return true;
    }();
    Q_UNUSED(cellsNamed);
    EmoticonPictures::giveWindowIcon(*this);
    setFixedSize(ClientSize);

    m_prevFrame = makeFrame(this, QStringLiteral("PrevFrame"), tr("Preview"), FrameRect);

    m_bgShape = placeControl(new PreviewShape(m_prevFrame), QStringLiteral("BGShape"), ShapeRect);

    for (int n = 0; n < CellCount; ++n) {
        const int row = n / Columns;
        const int column = n % Columns;
        auto *cell =
            placeControl(new PreviewCell(m_prevFrame), QStringLiteral("PrevPic%1").arg(n),
                         QRect(FirstCell + QPoint(ColumnPitch * column, RowPitch * row), CellSize));
        cell->setAccessibleDescription(tr("Row %1, column %2").arg(row + 1).arg(column + 1));
        m_prevPic[static_cast<size_t>(n)] = cell;
    }

    m_hScroll = makeScroll(Qt::Horizontal, HScrollRect, QStringLiteral("HScroll"), m_prevFrame);
    m_vScroll = makeScroll(Qt::Vertical, VScrollRect, QStringLiteral("VScroll"), m_prevFrame);
    // Every change of position, by the user or by UpdateScrolls, redraws at once.
    connect(m_hScroll, &QScrollBar::valueChanged, this, &PrevFrm::redraw);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &PrevFrm::redraw);
    // The wheel over the bars moves them as over the pictures.
    m_hScroll->installEventFilter(this);
    m_vScroll->installEventFilter(this);

    // Left to Qt's own Enter handling: in this QDialog the button is the default one.
    m_closeBtn =
        placeControl(new QPushButton(tr("Close"), this), QStringLiteral("CloseBtn"), CloseBtnRect);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);

    ChangeColour(StoredOptions::load().previewColour());
    placeBeside(owner);
}

QScrollBar &PrevFrm::HScroll() const
{
    return *m_hScroll;
}

QScrollBar &PrevFrm::VScroll() const
{
    return *m_vScroll;
}

void PrevFrm::setPicks(int background, int foreground)
{
    m_background = background;
    m_foreground = foreground;
}

void PrevFrm::redraw()
{
    const auto column = static_cast<qint16>(m_hScroll->value());
    const auto row = static_cast<qint16>(m_vScroll->value());
    DrawPreview(*this, m_grid.GridText, column, row, m_background, m_foreground);
}

void PrevFrm::UpdateScrolls()
{
    fitScroll(*m_vScroll, m_grid.GridHeight - Rows);
    fitScroll(*m_hScroll, m_grid.GridWidth - Columns);
}

void PrevFrm::ChangeColour(qint32 NewColour)
{
    const QColor colour = colourFromValue(isColourValue(NewColour) ? NewColour : WhiteValue);
    m_bgShape->setFillColour(colour);
    for (PreviewCell *cell : m_prevPic)
        cell->setBackground(colour);
}

// One row (with Shift, or a sideways wheel, one column) per step of the wheel, as an arrow of
// the bar moves it; a fine-grained wheel adds up its small steps.
void PrevFrm::wheelEvent(QWheelEvent *event)
{
    QPoint delta = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    m_wheelTurn += delta;
    const QPoint steps(m_wheelTurn.x() / WheelStep, m_wheelTurn.y() / WheelStep);
    m_wheelTurn -= steps * WheelStep;
    // Turning the wheel away from the user (a positive delta) goes up, or left.
    if (steps.x() != 0)
        m_hScroll->setValue(m_hScroll->value() - steps.x());
    if (steps.y() != 0)
        m_vScroll->setValue(m_vScroll->value() - steps.y());
    event->accept();
}

bool PrevFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == m_hScroll || watched == m_vScroll)) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PrevFrm::done(int result)
{
    ClearPreview(*this);
    QDialog::done(result);
}

// Beside the main window where the screen has room, else where it covers the least of it.
// This window has no frame yet; the window manager gives it one like its owner's.
void PrevFrm::placeBeside(const QWidget &owner)
{
    const QScreen *screen = owner.screen();
    if (screen == nullptr)
        return;
    const QRect ownerFrame = owner.frameGeometry();
    const QRect ownerClient = owner.geometry();
    const QMargins decoration(
        ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
        ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    move(::placeBeside(size().grownBy(decoration), ownerFrame, screen->availableGeometry(),
                       WindowGap));
}

// A window manager may forget that this window belongs to its owner while the owner is
// hidden, and then stack the owner above it for good. Showing this window anew tells it
// again, where it was, and raises it.
void PrevFrm::showAboveOwner()
{
    const QPoint place = pos();
    hide();
    move(place);
    show();
    raise();
}

void DrawPreview(PrevFrm &preview, const QString &gridText, qint16 columnOffset, qint16 rowOffset,
                 int backgroundPick, int foregroundPick)
{

    // The grid rows in view, as views into the text. A row that does not exist and an empty
    // row both leave their display row empty.
    std::array<QStringView, PrevFrm::Rows> shown{};
    const QStringView text(gridText);
    const QStringView rowBreak(u"\r\n");
    qsizetype start = 0;
    // The text after the last CR LF is a row only when it is not empty.
    for (int gridRow = 0; start < text.size(); ++gridRow) {
        qsizetype end = text.indexOf(rowBreak, start);
        if (end < 0)
            end = text.size();
        const int displayRow = gridRow - rowOffset;
        if (displayRow >= PrevFrm::Rows)
            break;
        if (displayRow >= 0)
            shown[static_cast<size_t>(displayRow)] = text.sliced(start, end - start);
        start = end + rowBreak.size();
    }

    for (int row = 0; row < PrevFrm::Rows; ++row) {
        const QStringView cells = shown[static_cast<size_t>(row)];
        for (int column = 0; column < PrevFrm::Columns; ++column) {
            const int gridColumn = columnOffset + column;
            int picture = 0;
            if (gridColumn >= 0 && gridColumn < cells.size())
                picture = cells[gridColumn] == u'1' ? foregroundPick : backgroundPick;
            preview.PrevPic(PrevFrm::Columns * row + column).setPicture(picture);
        }
    }
}

void ClearPreview(PrevFrm &preview)
{
    for (int n = 0; n < PrevFrm::CellCount; ++n)
        preview.PrevPic(n).setPicture(0);
}
