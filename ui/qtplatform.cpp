#include "qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

namespace
{

QMessageBox::Icon boxIcon(Platform::MessageIcon icon)
{
    switch (icon) {
    case Platform::MessageIcon::Information:
        return QMessageBox::Information;
    case Platform::MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case Platform::MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtPlatform::showMessage(const QString &text, const QString &title, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

QColor QtPlatform::chooseColour(const QColor &initial, const QString &title)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
    return chosen.isValid() ? chosen : initial;
}

bool QtPlatform::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

void QtPlatform::exitNow(int exitCode)
{
    // Hidden rather than closed: a close would run the windows' own close handling (a secondary
    // window gives the main window back), and hidden windows take no further input.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // Settings are written through at every save, so nothing is left to save: the event loop
    // ends, and with it the program, the way Qt expects (which lets it hand the clipboard over).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exitCode);
    else
        QMetaObject::invokeMethod(
            qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}
