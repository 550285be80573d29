#pragma once

#include "chattarget.h"
#include "messagegrid.h"
#include "sharestyle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class PlainTextBox;
class QFont;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

// The modeless Share window beside the main window: the current picture written in a style
// that today's chats show (emoticon codes, emoji, shortcodes or two texts of the user's own)
// and cut into messages that each fit the chosen chat, every message with its own Copy.
// It reads the grid it is given whenever it refreshes; its owner tells it the picks the
// picture is drawn with and when the picture changed. Its choices are stored as they change
// and restored when it opens.
class ShareWindow final : public QWidget
{
    Q_OBJECT

public:
    // Builds the window beside its owner with the stored choices and no picks; the caller
    // shows it. It deletes itself when closed. The grid must outlive the window.
    ShareWindow(const MessageGrid &grid, QWidget &owner);

    // The catalogue positions the picture is drawn with ("0" cells, "1" cells).
    void setPicks(int background, int foreground);
    // Writes and cuts the grid as it is now.
    void refresh();

    // What the window shows now: the messages, and the whole picture ("Copy All").
    const QStringList &parts() const { return m_parts; }
    const QString &wholePicture() const { return m_whole; }

private:
    void createStyleFrame(QBoxLayout *row);
    void createChatFrame(QBoxLayout *row);
    void createMessagesFrame(QBoxLayout *column);
    void restoreChoices();

    ShareStyle chosenStyle() const;
    ChatTarget chosenChat() const;
    // The cell texts of the chosen style, or none while a custom text breaks a rule.
    std::optional<CellTexts> chosenCells() const;
    bool hasPicture() const;

    void styleChanged();
    void chatChanged();
    void limitChanged();
    void customTextChanged();
    // Shows each custom text's broken rule beside it; both empty when the style is not custom.
    void showCustomProblems();
    void updateEnabledControls();

    void showMessages(const QString &count, const QStringList &parts, bool canCopyAll);
    void clearPartRows();
    void addPartRow(int number, const QString &part);
    void copyPart(int index);
    void copyAll();
    // The font of the boxes that show the picture: colour emoji first for the emoji and custom
    // styles, whose texts may be emoji.
    QFont pictureFont() const;
    // The program's font with colour emoji first, for boxes that may show emoji.
    QFont emojiFont() const;
    void placeBeside(const QWidget &owner);

    const MessageGrid &m_grid;
    int m_background = 0;
    int m_foreground = 0;
    QStringList m_parts;
    QString m_whole;
    int m_customLimit = 0;
    // While the stored choices are put into the controls, nothing is stored back.
    bool m_restoring = false;
    // While the limit box is set to a built-in chat's limit, that is not the custom limit.
    bool m_showingChatLimit = false;

    QComboBox *m_styleCombo = nullptr;
    QLineEdit *m_customFGBox = nullptr;
    QLineEdit *m_customBGBox = nullptr;
    QLabel *m_customFGProblemLabel = nullptr;
    QLabel *m_customBGProblemLabel = nullptr;
    QComboBox *m_chatCombo = nullptr;
    QSpinBox *m_limitSpin = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_totalLengthLabel = nullptr;
    QPushButton *m_copyAllBtn = nullptr;
    QScrollArea *m_partsArea = nullptr;
    QVBoxLayout *m_partsLayout = nullptr;
    QList<QWidget *> m_partRows;
    QList<QLabel *> m_partLabels;
    QPushButton *m_closeBtn = nullptr;
};
