#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <tuple>

namespace
{

// Moves one side of the window onto the available span [first, last].
int clampInto(int position, int length, int first, int last)
{
    return std::max(first, std::min(position, last + 1 - length));
}

// How much of [start, start + length) lies on the owner's span [first, last].
int overlap(int start, int length, int first, int last)
{
    return std::max(0, std::min(start + length - 1, last) - std::max(start, first) + 1);
}

// The area of a part that the window covers.
qint64 coveredArea(const QRect &window, const QRect &part)
{
    const QRect both = window.intersected(part);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The rooms on the four sides of a part of the screen, `gap` pixels away from it, in the order
// they are tried: right, left, below, above.
std::array<QRect, 4> roomsAround(const QRect &part, const QRect &available, int gap)
{
    return {QRect(QPoint(part.right() + 1 + gap, available.top()), available.bottomRight()),
            QRect(available.topLeft(), QPoint(part.left() - 1 - gap, available.bottom())),
            QRect(QPoint(available.left(), part.bottom() + 1 + gap), available.bottomRight()),
            QRect(available.topLeft(), QPoint(available.right(), part.top() - 1 - gap))};
}

// The best place found so far for a window beside its owner.
class PlaceChooser
{
public:
    // `leastHeight`: the frame's height below which the window is squeezed.
    PlaceChooser(const BesideOwner &needs, int leastHeight)
        : m_needs(needs), m_leastHeight(leastHeight)
    {
    }

    // Tries a window of this size in the room: level with the owner (moved into the room),
    // then at each corner of the room.
    void tryIn(const QRect &room, const QSize &size)
    {
        if (size.width() > room.width() || size.height() > room.height())
            return;
        const auto inRoom = [&](int x, int y) {
            return QRect(QPoint(clampInto(x, size.width(), room.left(), room.right()),
                                clampInto(y, size.height(), room.top(), room.bottom())),
                         size);
        };
        const int right = room.right() + 1 - size.width();
        const int bottom = room.bottom() + 1 - size.height();
        for (const QRect &place :
             {inRoom(m_needs.owner.left(), m_needs.owner.top()), inRoom(room.left(), room.top()),
              inRoom(right, room.top()), inRoom(room.left(), bottom), inRoom(right, bottom)})
            consider(place);
    }

    const QRect &best() const { return m_best; }

private:
    // What a place costs, least first: covering the parts to keep clear; then being squeezed
    // rather than whole; then standing over the owner rather than beside it; then being small
    // (a window over the owner anyway had better show much); then covering the owner.
    using Cost = std::tuple<qint64, bool, bool, qint64, qint64>;

    void consider(const QRect &place)
    {
        qint64 keepClearCovered = 0;
        for (const QRect &part : m_needs.keepClear)
            keepClearCovered += coveredArea(place, part);
        const qint64 ownerCovered = coveredArea(place, m_needs.owner);
        const Cost cost(keepClearCovered, place.height() < m_leastHeight, ownerCovered > 0,
                        -qint64(place.width()) * place.height(), ownerCovered);
        if (m_best.isNull() || cost < m_bestCost) {
            m_best = place;
            m_bestCost = cost;
        }
    }

    const BesideOwner &m_needs;
    int m_leastHeight = 0;
    QRect m_best;
    Cost m_bestCost;
};

} // namespace

QPoint placeBeside(const QSize &window, const QRect &owner, const QRect &available, int gap)
{
    const auto onScreen = [&](int x, int y) {
        return QPoint(clampInto(x, window.width(), available.left(), available.right()),
                      clampInto(y, window.height(), available.top(), available.bottom()));
    };
    const int right = owner.right() + 1 + gap;
    const int left = owner.left() - gap - window.width();
    const int below = owner.bottom() + 1 + gap;
    const int above = owner.top() - gap - window.height();

    for (const QPoint &wanted : {QPoint(right, owner.top()), QPoint(left, owner.top()),
                                 QPoint(owner.left(), below), QPoint(owner.left(), above)}) {
        const QPoint place = onScreen(wanted.x(), wanted.y());
        if (!QRect(place, window).intersects(owner))
            return place;
    }

    // No side has room: the covered part of the owner is the overlap across times the overlap
    // down, and each is least at one end of the screen.
    const QPoint towardsRightBottom = onScreen(right, below);
    const QPoint towardsLeftTop = onScreen(left, above);
    const auto across = [&](int x) {
        return overlap(x, window.width(), owner.left(), owner.right());
    };
    const auto down = [&](int y) {
        return overlap(y, window.height(), owner.top(), owner.bottom());
    };
    const int x = across(towardsLeftTop.x()) < across(towardsRightBottom.x())
                      ? towardsLeftTop.x()
                      : towardsRightBottom.x();
    const int y = down(towardsLeftTop.y()) < down(towardsRightBottom.y()) ? towardsLeftTop.y()
                                                                          : towardsRightBottom.y();
    return {x, y};
}

QRect placeResizableBeside(const BesideOwner &needs, const QRect &available)
{
    const int frameHeight = needs.frame.top() + needs.frame.bottom();
    const QSize most = needs.wanted.grownBy(needs.frame).boundedTo(available.size());
    const QSize least = needs.least.grownBy(needs.frame).boundedTo(most);
    const int squeezed = std::min(needs.squeezedHeight + frameHeight, least.height());
    PlaceChooser chooser(needs, least.height());

    // The rooms beside a part, each filled up to the wanted size where it holds the floor.
    const auto tryBeside = [&](const QRect &part, const QSize &floor) {
        for (const QRect &room : roomsAround(part, available, needs.gap)) {
            const QSize size = most.boundedTo(room.size());
            if (size.width() >= floor.width() && size.height() >= floor.height())
                chooser.tryIn(room, size);
        }
    };
    tryBeside(needs.owner, least);
    QRect keepClear;
    for (const QRect &part : needs.keepClear)
        keepClear |= part;
    if (!keepClear.isEmpty())
        tryBeside(keepClear, QSize(least.width(), squeezed));
    for (const int width : {most.width(), least.width()}) {
        for (const int height : {most.height(), least.height(), squeezed})
            chooser.tryIn(available, QSize(width, height));
    }
    return chooser.best();
}

namespace
{

// The window manager's decorations around a window, as far as it has told them yet.
QMargins decorationOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect globalRect(const QWidget &widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// Places the window by the rule; returns its frame as placed.
QRect placeResizable(QWidget &window, const BesideOwner &needs, const QRect &available)
{
    const QRect frame = placeResizableBeside(needs, available);
    window.resize(frame.size().shrunkBy(needs.frame));
    window.move(frame.topLeft());
    return frame;
}

// Places a window again by its own decorations once the window manager has framed it: at the
// first move that the window system reports after showing it, if the frame still stands where
// it was put (the window manager may place windows its own way, or the user have moved it).
class PlaceOnceFramed final : public QObject
{
public:
    PlaceOnceFramed(QWidget &window, const BesideOwner &needs, const QRect &available,
                    const QRect &placed)
        : QObject(&window), m_window(window), m_needs(needs), m_available(available),
          m_placed(placed)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Move && event->spontaneous()) {
            m_window.removeEventFilter(this);
            const QMargins frame = decorationOf(m_window);
            if (frame != m_needs.frame &&
                m_window.frameGeometry().topLeft() == m_placed.topLeft()) {
                m_needs.frame = frame;
                placeResizable(m_window, m_needs, m_available);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
    BesideOwner m_needs;
    QRect m_available;
    QRect m_placed;
};

} // namespace

void showResizableBeside(QWidget &window, const QWidget &owner,
                         const QList<const QWidget *> &keepClear, const QSize &least, int gap)
{
    const QScreen *screen = owner.screen();
    if (screen == nullptr) {
        window.show();
        return;
    }
    BesideOwner needs;
    needs.wanted = window.size();
    needs.least = least;
    needs.squeezedHeight = window.minimumSizeHint().height();
    needs.frame = decorationOf(owner);
    needs.owner = owner.frameGeometry();
    needs.gap = gap;
    for (const QWidget *part : keepClear)
        needs.keepClear.append(globalRect(*part));
    const QRect available = screen->availableGeometry();
    new PlaceOnceFramed(window, needs, available, placeResizable(window, needs, available));
    window.show();
}
