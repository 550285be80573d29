#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QtGlobal>

class Functions;
class LimitedTextEdit;
class PlainTextBox;
class Platform;
class PrevFrm;
class ShareWindow;
struct Preset;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The start-up window: the text, the two emoticon pickers, Generate, the result, the
// statistics and the advice. It owns the run's picks, opens every other window and reacts to
// what they report; none of them reaches into it.
class Main : public QMainWindow
{
    Q_OBJECT

public:
    Main(Functions &functions, Platform &platform, QWidget *parent = nullptr);
    ~Main() override;

    QString AppVersion() const { return m_appVersion; }
    QString AppStage() const { return m_appStage; }
    // Catalogue positions (decimal text) of the emoticons the grid now shown is drawn with;
    // empty until the first Generate or preset.
    QString CurrentBG() const;
    QString CurrentFG() const;

    // Shows the result of the current grid drawn with the given picks (background first),
    // catalogue positions as decimal text.
    void CalculateIt(const QString &CThisBG, const QString &CThisFG);
    // Loads a preset's picture into the run's grid and shows its result with the preset's own
    // emoticons; the pickers keep the user's choice.
    void ApplyPreset(const QString &presetRows, qint16 presetBG, qint16 presetFG,
                     qint16 presetWidth, qint16 presetHeight);

    // The check mark of "&Preview": set exactly while the preview window is open.
    bool previewChecked() const;
    // The open preview window, or null.
    PrevFrm *previewWindow() const;
    // The open Share window, or null.
    ShareWindow *shareWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createTextFrame(QWidget *client);
    void createEmoticonFrame(QWidget *client);
    void createResultFrame(QWidget *client);
    void createStatisticsFrame(QWidget *client);
    void setFocusOrder();
    void selectStoredDefaults();
    void placeCentred();

    void Generate();
    // CalculateIt with the picks as catalogue positions.
    void showResult(int background, int foreground);
    // Records the picks the grid is drawn with, and tells an open preview.
    void setCurrentPicks(int background, int foreground);
    // Records what the grid was made from (the text or the preset's name; empty after Clear),
    // and tells an open Share window, which proposes its picture's file name from it.
    void setPictureName(const QString &name);
    void Clear();
    void showUnrecognised(const QString &list);
    void TransText_Change();
    void FileMenu_Share_Click();
    void FileMenu_Quit_Click();

    // The secondary windows.
    void ViewMenu_Prev_Click();
    void PresetBtn_Click();
    void ViewMenu_Opt_Click();
    void HelpMenu_Abt_Click();
    void updateOpenPreview();
    void clearOpenPreview();
    void closeOpenPreview();
    void recolourOpenPreview(qint32 colour);
    void raiseOpenPreview();
    // Shows the grid as it is now in an open Share window.
    void refreshOpenShare();
    // The Presets window's Load: the preset's picture, and the text entry locked until Clear.
    void loadChosenPreset(const Preset &preset);

    Functions &m_functions;
    Platform &m_platform;
    QString m_appVersion;
    QString m_appStage;
    // Catalogue positions; 0 before the first Generate or preset.
    int m_currentBG = 0;
    int m_currentFG = 0;
    QString m_pictureName;
    QPointer<PrevFrm> m_preview;
    QPointer<ShareWindow> m_share;

    LimitedTextEdit *m_transText = nullptr;
    QPushButton *m_goBtn = nullptr;
    QPushButton *m_presetBtn = nullptr;
    QPushButton *m_clearBtn = nullptr;
    QComboBox *m_fgCombo = nullptr;
    QComboBox *m_bgCombo = nullptr;
    PlainTextBox *m_resText = nullptr;
    QLineEdit *m_txtLengthBox = nullptr;
    QLineEdit *m_resLengthBox = nullptr;
    QLineEdit *m_ttlEmotiUsedBox = nullptr;
    QLineEdit *m_emotiBGUsedBox = nullptr;
    QLineEdit *m_emotiFGUsedBox = nullptr;
    QLineEdit *m_unRecogBox = nullptr;
    QPlainTextEdit *m_infoBox = nullptr;
    QAction *m_fileMenuShare = nullptr;
    QAction *m_fileMenuQuit = nullptr;
    QAction *m_viewMenuPrev = nullptr;
    QAction *m_viewMenuOpt = nullptr;
    QAction *m_helpMenuAbt = nullptr;
};
