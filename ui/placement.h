#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes beside its owner on the screen, as a pure rule so that it can be tried
// on any screen. All rectangles are frames (with the window manager's decorations), in screen
// coordinates; `available` is the screen less its panels.
//
// Beside the owner where there is room: to its right, else to its left (both level with its
// top), else below, else above it (both level with its left side), `gap` pixels away. Where
// no side has room, in the corner of the screen that covers the least of the owner. The
// window always lies wholly on the available area (at its top left when it is larger).
QPoint placeBeside(const QSize &window, const QRect &owner, const QRect &available, int gap);

class QWidget;

// Places a window that is not shown yet beside its owner by that rule, shrunk where needed so
// that it lies wholly on the owner's screen, its title bar included (the window manager's
// decorations are taken to be the owner's).
void placeWindowBeside(QWidget &window, const QWidget &owner, int gap);
