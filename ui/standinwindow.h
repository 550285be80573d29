#pragma once

#include <QWidget>

// A window that stands in for its owner while it is open (Presets, Options, About): a fixed
// dialog over the owner with only a close box, built anew at each opening and deleted when
// it closes. The owner is hidden while it is open and comes back with the focus however the
// window closes (its own buttons, the close box or close()).
class StandInWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StandInWindow(QWidget &owner);

signals:
    // The window has closed and its owner is back on screen with the focus.
    void closed();

protected:
    // Centres this window on the owner, hides the owner and shows this window in its place,
    // with the focus on the given control (or where Qt puts it when null).
    void showInPlaceOfOwner(QWidget *focus);

    void closeEvent(QCloseEvent *event) override;

private:
    QWidget &m_owner;
};
