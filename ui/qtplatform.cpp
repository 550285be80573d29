#include "qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <memory>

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

QString QtPlatform::chooseOpenFile(const QString &title, const QString &startPath,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startPath, filter);
}

void QtPlatform::openUrl(const QString &address, QObject *context,
                         std::function<void(bool opened)> whenKnown)
{
    // No parent: an opener still running when the program ends (it may be waiting for the
    // browser it started) is left running, not killed with the program. It deletes itself
    // when it ends.
    auto *opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({address});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());

    auto answered = std::make_shared<bool>(false);
    const auto answer = [answered, guard = QPointer<QObject>(context),
                         whenKnown = std::move(whenKnown)](bool opened) {
        if (*answered)
            return;
        *answered = true;
        if (guard)
            whenKnown(opened);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, answer](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         answer(false);
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, answer](int exitCode, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && exitCode == 0);
                         opener->deleteLater();
                     });
    QTimer::singleShot(m_openerGrace, opener, [answer] { answer(true); });
    opener->start();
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
