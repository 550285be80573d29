/*
 * Swaps a dialog in for its owner while it is open, centred on the owner, and brings the owner
 * back with the focus however the dialog closes.
 */
#include "standinwindow.h"

#include <QCloseEvent>
#include <QStyle>

StandInWindow::StandInWindow(QWidget &owner) : QWidget(&owner, Qt::Dialog), m_owner(owner)
{
    // Each window is deleted once closed, so it is built anew at each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void StandInWindow::showInPlaceOfOwner(QWidget *focus)
{
    // Placed while the owner is still on screen, where the user was looking.
    setGeometry(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), m_owner.geometry()));
    m_owner.hide();
    show();
    activateWindow();
    if (focus != nullptr)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void StandInWindow::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept();
    // The owner is shown, raised and made active before closed() is emitted, so anything connected
    // to closed() finds it back on screen.
    m_owner.show();
    m_owner.raise();
    m_owner.activateWindow();
    emit closed();
}
