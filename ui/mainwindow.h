#pragma once

#include "limitedtextedit.h"
#include "prevfrm.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class Functions;
class Platform;
class QAction;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The start-up window: the text, the two emoticon pickers, Generate, the result, the
// statistics and the advice. It owns the run's picks and opens every other window.
class Main : public QMainWindow
{
    Q_OBJECT

public:
    Main(Functions &functions, Platform &platform, QWidget *parent = nullptr);
    ~Main() override;

    QString AppVersion() const { return m_appVersion; }
    QString AppStage() const { return m_appStage; }
    // Catalogue positions (decimal text) of the emoticons the grid now shown is drawn with.
    QString CurrentBG() const { return m_currentBG; }
    QString CurrentFG() const { return m_currentFG; }

    // Shows the result of the current grid drawn with the given picks (background first).
    void CalculateIt(const QString &CThisBG, const QString &CThisFG);
    // Redraws an open preview at its scroll bars' positions with the current picks.
    void RePreview();

    // The check mark of "&Preview": set exactly while the preview window is open.
    bool previewChecked() const;
    // The open preview window, or null.
    PrevFrm *previewWindow() const { return m_preview; }

    Functions &functions() { return m_functions; }
    Platform &platform() { return m_platform; }

    // Controls that the secondary windows switch.
    QPlainTextEdit *TransText() const { return m_transText; }
    QPushButton *GoBtn() const { return m_goBtn; }
    QPushButton *ClearBtn() const { return m_clearBtn; }

    // Shows the window again and gives it the focus (a secondary window has closed).
    void showAndFocus();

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
    void Clear();
    void TransText_Change();
    void FileMenu_Quit_Click();
    // Shows a display box's background: a verdict or length colour, or the normal one.
    void setBoxColour(QLineEdit *box, const QColor &colour);
    void setNormalBoxColour(QLineEdit *box);

    // The secondary windows.
    void ViewMenu_Prev_Click();
    void PresetBtn_Click();
    void ViewMenu_Opt_Click();
    void HelpMenu_Abt_Click();
    void updateOpenPreview();
    void clearOpenPreview();
    void closeOpenPreview();

    Functions &m_functions;
    Platform &m_platform;
    QString m_appVersion;
    QString m_appStage;
    QString m_currentBG;
    QString m_currentFG;
    QPointer<PrevFrm> m_preview;

    LimitedTextEdit *m_transText = nullptr;
    QPushButton *m_goBtn = nullptr;
    QPushButton *m_presetBtn = nullptr;
    QPushButton *m_clearBtn = nullptr;
    QComboBox *m_fgCombo = nullptr;
    QComboBox *m_bgCombo = nullptr;
    QPlainTextEdit *m_resText = nullptr;
    QLineEdit *m_txtLengthBox = nullptr;
    QLineEdit *m_resLengthBox = nullptr;
    QLineEdit *m_ttlEmotiUsedBox = nullptr;
    QLineEdit *m_emotiBGUsedBox = nullptr;
    QLineEdit *m_emotiFGUsedBox = nullptr;
    QLineEdit *m_unRecogBox = nullptr;
    QPlainTextEdit *m_infoBox = nullptr;
    QAction *m_fileMenuQuit = nullptr;
    QAction *m_viewMenuPrev = nullptr;
    QAction *m_viewMenuOpt = nullptr;
    QAction *m_helpMenuAbt = nullptr;
};
