#pragma once

#include "emoticonpicker.h"

#include <QRect>
#include <QString>

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Every window lays its controls out by hand at fixed pixel places, each under the name its
// tests and settings look it up by; these build the controls the windows have in common.

// Names a control and puts it at its place in its parent; returns it for further setting up.
template <typename T> T *placeControl(T *control, const QString &objectName, const QRect &geometry)
{
    control->setObjectName(objectName);
    control->setGeometry(geometry);
    return control;
}

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &caption,
                  const QRect &geometry);

// Makes a label the buddy of the control it names, so that its access key and screen readers
// find the control; the control takes the caption, without its colon, as its accessible name.
void nameWithLabel(QLabel *label, QWidget *control);

// A captioned frame that groups the controls placed inside it.
QGroupBox *makeFrame(QWidget *parent, const QString &objectName, const QString &title,
                     const QRect &geometry);

// A push button that Enter presses while it has the focus; no window has a default button.
QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &geometry);

// A drop-down list of the catalogue's 20 emoticons (see EmoticonPicker), its open list as wide
// as the box or as wide as every name.
QComboBox *
makeEmoticonPicker(QWidget *parent, const QString &objectName, const QRect &geometry,
                   EmoticonPicker::ListWidth listWidth = EmoticonPicker::ListWidth::AsBox);

// Picks catalogue position 1..20 in an emoticon picker.
void selectPosition(QComboBox *picker, int position);
// The picked catalogue position, 1..20.
int selectedPosition(const QComboBox *picker);

// The font with the colour emoji font first: with only the colour font installed, Qt still
// draws several emoji in black from a text font unless the colour font comes first.
QFont colourEmojiFirst(const QFont &font);

// Names a control that a layout places; returns it for further setting up.
template <typename T> T *named(T *control, const QString &objectName)
{
    control->setObjectName(objectName);
    return control;
}
