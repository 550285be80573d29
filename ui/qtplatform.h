#pragma once

#include "platform.h"

// The real platform: QMessageBox, QColorDialog, the desktop's URL opener and the end of the
// event loop.
class QtPlatform final : public Platform
{
public:
    void showMessage(const QString &text, const QString &title, MessageIcon icon) override;
    QColor chooseColour(const QColor &initial, const QString &title) override;
    bool openUrl(const QString &address) override;
    void exitNow(int exitCode) override;
};
