#pragma once

#include "platform.h"

// The real platform: QMessageBox, QColorDialog, QFileDialog, the desktop's URL opener and an
// immediate exit.
class QtPlatform final : public Platform
{
public:
    void showMessage(const QString &text, const QString &title, MessageIcon icon) override;
    QColor chooseColour(const QColor &initial, const QString &title) override;
    QString chooseSaveFile(const QString &title, const QString &proposedPath,
                           const QString &filter) override;
    bool openUrl(const QString &address) override;
    [[noreturn]] void exitNow(int exitCode) override;
};
