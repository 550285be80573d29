#include "controls.h"

#include "roundedframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &caption,
                  const QRect &geometry)
{
    return placeControl(new QLabel(caption, parent), objectName, geometry);
}

void nameWithLabel(QLabel *label, QWidget *control)
{
    label->setBuddy(control);
    // Compiled once: every window names a dozen controls this way as it opens.
    static const QRegularExpression accessKeyMark(QStringLiteral("&(?!&)"));
    QString name = label->text();
    name.remove(accessKeyMark);
    if (name.endsWith(u':'))
        name.chop(1);
    control->setAccessibleName(name.trimmed());
}

QGroupBox *makeFrame(QWidget *parent, const QString &objectName, const QString &title,
                     const QRect &geometry)
{
    return placeControl(new RoundedFrame(title, parent), objectName, geometry);
}

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &geometry)
{
    auto *button = placeControl(new QPushButton(caption, parent), objectName, geometry);
    // Enter presses the button that has the focus, as Space does. Qt leaves that to QDialog,
    // and the windows are plain widgets, so none has a default button pressed from elsewhere.
    button->setAutoDefault(true);
    return button;
}

QComboBox *makeEmoticonPicker(QWidget *parent, const QString &objectName, const QRect &geometry,
                              EmoticonPicker::ListWidth listWidth)
{
    return placeControl(new EmoticonPicker(parent, listWidth), objectName, geometry);
}

void selectPosition(QComboBox *picker, int position)
{
    picker->setCurrentIndex(position - 1);
}

int selectedPosition(const QComboBox *picker)
{
    return picker->currentIndex() + 1;
}

QFont colourEmojiFirst(const QFont &font)
{
    QFont emoji = font;
    emoji.setFamilies({QStringLiteral("Noto Color Emoji"), font.family()});
    return emoji;
}
