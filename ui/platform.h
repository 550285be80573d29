#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QObject;

// Everything that would block a test or end the process goes through this interface: the
// desktop program uses the Qt implementation, tests a recording fake.
class Platform
{
public:
    enum class MessageIcon { Information, Exclamation, Critical };

    virtual ~Platform() = default;

    // A modal message box with an OK button only; returns when the user has closed it.
    virtual void showMessage(const QString &text, const QString &title, MessageIcon icon) = 0;
    // A modal colour picker opened on the given colour; returns that colour when cancelled.
    virtual QColor chooseColour(const QColor &initial, const QString &title) = 0;
    // A modal save-file dialog proposing the given path (folder and file name), listing the
    // files that match the filter ("PNG pictures (*.png)"); asks before replacing a file.
    // Returns the chosen path, or an empty string when cancelled.
    virtual QString chooseSaveFile(const QString &title, const QString &proposedPath,
                                   const QString &filter) = 0;
    // A modal open-file dialog in the given folder (or on the given file), listing the files
    // that match the filter. Returns the chosen existing file, or an empty string when
    // cancelled.
    virtual QString chooseOpenFile(const QString &title, const QString &startPath,
                                   const QString &filter) = 0;
    // Opens a web page in the user's browser without blocking. Whether that worked is known
    // only later: whenKnown(opened) is called once, on this thread, unless the context object
    // has been destroyed by then.
    virtual void openUrl(const QString &address, QObject *context,
                         std::function<void(bool opened)> whenKnown) = 0;
    // Ends the program at once: every window closes without asking, no further command runs
    // and nothing is saved. The Qt implementation then leaves the event loop, so the program
    // ends the ordinary way (the desktop's clipboard manager still gets what was copied);
    // callers return straight after the call, so a fake that only records it leaves the
    // program in a sane state.
    virtual void exitNow(int exitCode) = 0;
};
