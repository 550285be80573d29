#include "placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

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

void placeWindowBeside(QWidget &window, const QWidget &owner, int gap)
{
    const QScreen *screen = owner.screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect ownerFrame = owner.frameGeometry();
    const QRect ownerClient = owner.geometry();
    const QMargins decoration(
        ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
        ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    const QSize room = available.size().shrunkBy(decoration);
    window.resize(
        window.size().boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room)));
    window.move(placeBeside(window.size().grownBy(decoration), ownerFrame, available, gap));
}
