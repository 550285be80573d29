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
class Platform;
struct RenderedPicture;
class QCheckBox;
class QFont;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

// The modeless Share window beside the main window: the current picture written in a style
// that today's chats show (emoticon codes, emoji, shortcodes or two texts of the user's own)
// and cut into messages that each fit the chosen chat, every message with its own Copy; and
// the same picture drawn as a PNG picture, saved to a file or copied.
// It reads the grid it is given whenever it refreshes; its owner tells it the picks the
// picture is drawn with, the name it was made from and when the picture changed. Its choices
// are stored as they change and restored when it opens. The save dialog and messages go
// through the platform.
class ShareWindow final : public QWidget
{
    Q_OBJECT

public:
    // Builds the window beside its owner with the stored choices and no picks; the caller
    // shows it. It deletes itself when closed. The grid and the platform must outlive it.
    ShareWindow(const MessageGrid &grid, Platform &platform, QWidget &owner);

    // The catalogue positions the picture is drawn with ("0" cells, "1" cells).
    void setPicks(int background, int foreground);
    // What the picture was made from, for the name its file is proposed under: the text, or
    // the preset's name; empty when there is none.
    void setPictureName(const QString &name);
    // Writes and cuts the grid as it is now.
    void refresh();

    // What the window shows now: the messages, and the whole picture ("Copy All").
    const QStringList &parts() const { return m_parts; }
    const QString &wholePicture() const { return m_whole; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createStyleFrame(QBoxLayout *row);
    void createChatFrame(QBoxLayout *row);
    void createMessagesFrame(QBoxLayout *column);
    void createPictureFrame(QBoxLayout *row);
    void createPictureButtons(QBoxLayout *row);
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

    void pictureScaleChanged();
    void pictureTransparentChanged();
    // The picture's size at the chosen scale, or why there is none; "copied" after a copy.
    void showPictureSize(bool copied = false);
    // The whole picture as the chosen scale and background draw it, on the stored preview
    // colour, with the picks the picture was drawn with.
    RenderedPicture drawPicture() const;
    void savePicture();
    void copyPicture();
    // Where the save dialog proposes to save: the last folder saved to, else the user's
    // pictures folder, else the home folder.
    QString proposedPicturePath() const;
    // The font of the boxes that show the picture: colour emoji first for the emoji and custom
    // styles, whose texts may be emoji.
    QFont pictureFont() const;
    // The program's font with colour emoji first, for boxes that may show emoji.
    QFont emojiFont() const;
    void placeBeside(const QWidget &owner);

    const MessageGrid &m_grid;
    Platform &m_platform;
    QString m_pictureName;
    QString m_pictureFolder;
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
    QLabel *m_styleNoteLabel = nullptr;
    QSpinBox *m_limitSpin = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_totalLengthLabel = nullptr;
    QPushButton *m_copyAllBtn = nullptr;
    QScrollArea *m_partsArea = nullptr;
    QVBoxLayout *m_partsLayout = nullptr;
    QList<QWidget *> m_partRows;
    QList<QLabel *> m_partLabels;
    QSpinBox *m_scaleSpin = nullptr;
    QCheckBox *m_transparentCheck = nullptr;
    QLabel *m_pictureSizeLabel = nullptr;
    QPushButton *m_savePictureBtn = nullptr;
    QPushButton *m_copyPictureBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
