#include "roundedframe.h"

#include <QPainter>
#include <QStyle>

namespace
{

constexpr int LineTop = 6;        // the top line runs through the middle of the caption
constexpr int CaptionLeft = 6;    // from the frame's left edge
constexpr int CaptionPadding = 2; // blank space either side of the caption on the line
constexpr int Radius = 3;

// A one-pixel line round the rectangle with rounded corners: four straight runs between the
// corners, each corner two eighth-circle arcs, as a CSS border of that radius is drawn.
void drawRoundedBorder(QPainter &painter, const QRectF &area, const QColor &colour)
{
    const qreal left = area.left();
    const qreal top = area.top();
    const qreal right = left + area.width();
    const qreal bottom = top + area.height();
    const qreal arc = 2 * Radius - 1;
    const auto run = [&painter, &colour](const QRectF &line) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(line);
    };
    const auto arcs = [&painter, &colour, arc](QPointF first, int firstStart, int firstSpan,
                                               QPointF second, int secondStart, int secondSpan) {
        QPen pen(colour, 1, Qt::SolidLine, Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(first, QSizeF(arc, arc)), firstStart * 16, firstSpan * 16);
        painter.drawArc(QRectF(second, QSizeF(arc, arc)), secondStart * 16, secondSpan * 16);
    };
    const qreal half = 0.5;
    // Bottom, right, left, top: the order in which a later run may cover an earlier one.
    run(QRectF(left + Radius, bottom - 1, area.width() - 2 * Radius, 1));
    arcs({left + half, bottom - 2 * Radius + half}, -90, -45,
         {right - 2 * Radius + half, bottom - 2 * Radius + half}, -90, 45);
    run(QRectF(right - 1, top + Radius, 1, area.height() - 2 * Radius));
    arcs({right - 2 * Radius + half, top + half}, 45, -45,
         {right - 2 * Radius + half, bottom - 2 * Radius + half}, 315, 45);
    run(QRectF(left, top + Radius, 1, area.height() - 2 * Radius));
    arcs({left + half, top + half}, 135, 45, {left + half, bottom - 2 * Radius + half}, 180, 45);
    run(QRectF(left + Radius, top, area.width() - 2 * Radius, 1));
    arcs({left + half, top + half}, 135, -45, {right - 2 * Radius + half, top + half}, 45, 45);
}

} // namespace

RoundedFrame::RoundedFrame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

QRect RoundedFrame::captionRect() const
{
    // As wide as the caption and a space, so the line stops a little short of the text.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' '));
    return {CaptionLeft, 0, caption.width() + 2 * CaptionPadding, fontMetrics().height()};
}

void RoundedFrame::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QRect caption = captionRect();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()) - caption);
    drawRoundedBorder(painter, rect().adjusted(0, LineTop, 0, 0), palette().color(QPalette::Mid));
    painter.restore();

    style()->drawItemText(&painter, caption.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
                          Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
