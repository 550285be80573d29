#pragma once

#include "platform.h"

#include <QColor>
#include <QList>
#include <QPointer>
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

    // Answers with nextOpenFile: a path, or empty as a cancelled dialog does.
    QString chooseOpenFile(const QString &title, const QString &startPath,
                           const QString &filter) override
    {
        openDialogs.append({title, startPath, filter});
        return nextOpenFile;
    }

    // Answers at once with openUrlSucceeds, or, with openUrlAnswersLater, when the test calls
    // answerOpening, as the real platform answers once the opener has run for a while.
    void openUrl(const QString &address, QObject *context,
                 std::function<void(bool opened)> whenKnown) override
    {
        openedUrls.append(address);
        openings.append({QPointer<QObject>(context), std::move(whenKnown), false});
        if (!openUrlAnswersLater)
            answerOpening(openings.size() - 1, openUrlSucceeds);
    }

    // Reports the outcome of the opening asked for index-th, once, as the platform does.
    void answerOpening(qsizetype index, bool opened)
    {
        Opening &opening = openings[index];
        if (opening.answered)
            return;
        opening.answered = true;
        if (opening.context)
            opening.whenKnown(opened);
    }

    void exitNow(int exitCode) override { exitCodes.append(exitCode); }

    bool exited() const { return !exitCodes.isEmpty(); }

    QList<Message> messages;
    QList<QString> colourDialogTitles;
    QList<QColor> colourDialogInitial;
    QColor nextColour;
    QList<SaveDialog> saveDialogs;
    QString nextSaveFile;
    QList<SaveDialog> openDialogs; // title, start path and filter, as for saving
    QString nextOpenFile;
    struct Opening {
        QPointer<QObject> context;
        std::function<void(bool)> whenKnown;
        bool answered;
    };
    QList<QString> openedUrls;
    bool openUrlSucceeds = false;
    bool openUrlAnswersLater = false;
    QList<Opening> openings;
    QList<int> exitCodes;
};
