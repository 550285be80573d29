#pragma once

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWidget>

// Every label and button caption of a window fits its fixed place in the program's font.
inline void verifyCaptionsFit(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(label->objectName() + QStringLiteral(" is clipped")));
    }
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        const int margin =
            2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + margin;
        QVERIFY2(needed <= button->width(),
                 qPrintable(button->objectName() + QStringLiteral(" is clipped")));
    }
}

// Enter presses only the focused button: no button is the window's default (a focused button
// shows itself as the one Enter presses).
inline void verifyNoDefaultButton(const QWidget &window)
{
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault() || button->hasFocus(), qPrintable(button->objectName()));
}

// The widgets that Tab visits from the first one, in order, until it comes round again.
inline QStringList tabOrderFrom(QWidget *first)
{
    QStringList names;
    QWidget *widget = first;
    do {
        // A spin box is one stop, named by itself rather than by the text box inside it.
        const bool insideSpinBox =
            qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) != nullptr;
        if (widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus && !insideSpinBox)
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}
