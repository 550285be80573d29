#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes beside its owner on the screen, as pure rules so that they can be tried
// on any screen. All rectangles are frames (with the window manager's decorations), in screen
// coordinates; `available` is the screen less its panels.
//
// Beside the owner where there is room: to its right, else to its left (both level with its
// top), else below, else above it (both level with its left side), `gap` pixels away. Where
// no side has room, in the corner of the screen that covers the least of the owner. The
// window always lies wholly on the available area (at its top left when it is larger).
QPoint placeBeside(const QSize &window, const QRect &owner, const QRect &available, int gap);

// What a window that the user may resize needs to open beside its owner.
struct BesideOwner {
    QSize wanted;           // its size (without decorations) where the screen has room
    QSize least;            // the smallest size that shows it whole
    int squeezedHeight = 0; // the least height it works at, its contents scrolling
    QMargins frame;         // the window manager's decorations around it
    QRect owner;            // the owner's frame
    QList<QRect> keepClear; // the parts of the owner the user works in
    int gap = 0;            // pixels between the window and what it stands beside
};

// Where such a window opens, and how large: returns its frame, which lies wholly on the
// available area (smaller than `least` only where the screen is, or squeezed to keep the parts
// clear).
//
// The places tried are the rooms beside the owner (to its right, left, below and above it) and
// beside the parts to keep clear, each filled up to the wanted size, level with the owner or
// at one of the room's corners. A room beside the owner must hold the least size; one beside
// the parts to keep clear, the least width at the squeezed height (squeezing the window is
// worth it only to keep them clear). Then the screen's corners, at the wanted or the least
// width and the wanted, least or squeezed height. The place chosen covers the least of the
// parts to keep clear; then it shows the window whole rather than squeezed; then it is beside
// the owner rather than over it; then it is the largest; then it covers the least of the
// owner; then it was tried first.
QRect placeResizableBeside(const BesideOwner &needs, const QRect &available);

class QWidget;

// Shows a window that is not shown yet beside its owner by placeResizableBeside(), as large as
// it is now where the screen has room and no smaller than `least` (without decorations) but
// down to its own minimum height to keep the owner's `keepClear` controls clear. Its decorations
// are taken to be the owner's until the window manager has framed it; if its own differ (a
// window that can be resized often has a thicker bottom edge), it is placed again by them.
void showResizableBeside(QWidget &window, const QWidget &owner,
                         const QList<const QWidget *> &keepClear, const QSize &least, int gap);
