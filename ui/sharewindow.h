#pragma once

#include "chattarget.h"
#include "messagegrid.h"
#include "sharestyle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class Platform;
class ShareMessageList;
class SharePictureExport;
class StoredOptions;
class QBoxLayout;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The modeless Share window beside the main window: the current picture written in a style
// that today's chats show (emoticon codes, emoji, shortcodes or two texts of the user's own)
// and cut into messages that each fit the chosen chat, every message with its own Copy; and
// the same picture drawn as a PNG picture, saved to a file or copied.
// This class holds the choices and wires them: the engine's sharePicture() computes what is
// shown, ShareMessageList shows the messages and SharePictureExport draws the picture. It reads
// the grid it is given whenever it refreshes; its owner tells it the picks the picture is drawn
// with, the name it was made from and when the picture changed. Its choices are stored as they
// are made and restored when it opens; a store that fails is told through the platform.
class ShareWindow final : public QWidget
{
    Q_OBJECT

public:
    // Builds the window for its owner with the stored choices and the picture's picks
    // (catalogue positions of the "0" and "1" cells) and name, and shows its messages; the
    // caller shows it. It deletes itself when closed. The grid and the platform must outlive it.
    ShareWindow(const MessageGrid &grid, int background, int foreground, const QString &pictureName,
                Platform &platform, QWidget &owner);
    ~ShareWindow() override;

    // Shows the window beside its owner, wholly on the screen, covering as little of the
    // owner's given controls as the screen allows; smaller than it opens where the screen is
    // small, down to the size that shows every choice whole.
    void showBeside(const QList<const QWidget *> &keepClear);

    // The catalogue positions the picture is drawn with ("0" cells, "1" cells).
    void setPicks(int background, int foreground);
    // What the picture was made from, for the name its file is proposed under: the text, or
    // the preset's name; empty when there is none.
    void setPictureName(const QString &name);
    // Writes and cuts the grid as it is now.
    void refresh();

    // What the window shows now: the messages, and the whole picture ("Copy All").
    const QStringList &parts() const;
    const QString &wholePicture() const;
    // How many times the messages were made since the window was built.
    int messageBuildCount() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createStyleFrame();
    QWidget *createChatFrame();
    QSize wholeChoicesSize() const;
    void restoreChoices();

    ShareStyle chosenStyle() const;
    ChatTarget chosenChat() const;
    bool customChatChosen() const;

    void styleChanged();
    void chatChanged();
    void limitChanged();
    void customTextEdited();
    // Stores the custom texts once the user has finished editing them (or paused).
    void storeCustomTexts();
    // Stores one choice at once, in one write; a failure is told to the user.
    void store(const std::function<void(StoredOptions &)> &set);
    // Puts the chosen chat's limit in the box (the custom one for the custom chat).
    void showChatLimit();
    void updateCustomControls();

    const MessageGrid &m_grid;
    Platform &m_platform;
    int m_background = 0;
    int m_foreground = 0;
    int m_customLimit = 0;
    // The custom texts as last stored, so that finishing an edit without a change stores
    // nothing; and the pause after which an edit is stored without finishing.
    QString m_storedForeground;
    QString m_storedBackground;
    QTimer m_customTextPause;

    QScrollArea *m_choicesArea = nullptr;
    QComboBox *m_styleCombo = nullptr;
    QLineEdit *m_customFGBox = nullptr;
    QLineEdit *m_customBGBox = nullptr;
    QLabel *m_customFGProblemLabel = nullptr;
    QLabel *m_customBGProblemLabel = nullptr;
    QComboBox *m_chatCombo = nullptr;
    QLabel *m_styleNoteLabel = nullptr;
    QSpinBox *m_limitSpin = nullptr;
    SharePictureExport *m_picture = nullptr;
    ShareMessageList *m_messages = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
