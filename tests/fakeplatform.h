#pragma once

#include "platform.h"

#include <QColor>
#include <QList>
#include <QString>

// Records what the program asks of the platform instead of blocking or exiting.
class FakePlatform final : public Platform
{
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
    };

    void showMessage(const QString &text, const QString &title, MessageIcon icon) override
    {
        messages.append({text, title, icon});
    }

    // Answers with nextColour when one is set, otherwise as a cancelled dialog does.
    QColor chooseColour(const QColor &initial, const QString &title) override
    {
        colourDialogTitles.append(title);
        colourDialogInitial.append(initial);
        return nextColour.isValid() ? nextColour : initial;
    }

    struct SaveDialog {
        QString title;
        QString proposedPath;
        QString filter;
    };

    // Answers with nextSaveFile: a path, or empty as a cancelled dialog does.
    QString chooseSaveFile(const QString &title, const QString &proposedPath,
                           const QString &filter) override
    {
        saveDialogs.append({title, proposedPath, filter});
        return nextSaveFile;
    }

    bool openUrl(const QString &address) override
    {
        openedUrls.append(address);
        return openUrlSucceeds;
    }

    void exitNow(int exitCode) override { exitCodes.append(exitCode); }

    bool exited() const { return !exitCodes.isEmpty(); }

    QList<Message> messages;
    QList<QString> colourDialogTitles;
    QList<QColor> colourDialogInitial;
    QColor nextColour;
    QList<SaveDialog> saveDialogs;
    QString nextSaveFile;
    QList<QString> openedUrls;
    bool openUrlSucceeds = false;
    QList<int> exitCodes;
};
