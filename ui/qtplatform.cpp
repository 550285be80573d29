#include "qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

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

QString QtPlatform::chooseSaveFile(const QString &title, const QString &proposedPath,
                                   const QString &filter)
{
    QFileDialog dialog(QApplication::activeWindow(), title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the proposed one.
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPlatform::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

void QtPlatform::exitNow(int exitCode)
{
    // Settings are written through at every save, so there is nothing to flush but stdio.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
