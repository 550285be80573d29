#pragma once

#include "platform.h"

#include <chrono>

// The real platform: QMessageBox, QColorDialog, QFileDialog, the desktop's link opener
// (xdg-open) and the end of the event loop.
class QtPlatform final : public Platform
{
public:
    // How long the link opener must keep running, or exit successfully within, to count as
    // having opened the page.
    static constexpr std::chrono::milliseconds DefaultOpenerGrace{3000};

    explicit QtPlatform(std::chrono::milliseconds openerGrace = DefaultOpenerGrace)
        : m_openerGrace(openerGrace)
    {
    }

    void showMessage(const QString &text, const QString &title, MessageIcon icon) override;
    QColor chooseColour(const QColor &initial, const QString &title) override;
    QString chooseSaveFile(const QString &title, const QString &proposedPath,
                           const QString &filter) override;
    QString chooseOpenFile(const QString &title, const QString &startPath,
                           const QString &filter) override;
    // Starts xdg-open with the address. It failed when it cannot start, or exits with an error
    // or crashes within the grace time; it worked when it exits without error or is still
    // running then (some openers wait for the browser they started).
    void openUrl(const QString &address, QObject *context,
                 std::function<void(bool opened)> whenKnown) override;
    void exitNow(int exitCode) override;

private:
    std::chrono::milliseconds m_openerGrace;
};
