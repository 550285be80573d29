#pragma once

#include <QWidget>

class Main;
class QPushButton;
class QTreeWidget;

// "Presets": lists the three ready-made pictures and loads the chosen one into the main
// window in place of a translated text. Built anew at each opening; it hides the main window
// while open and brings it back, with the focus, however it closes.
class PresetFrm : public QWidget
{
    Q_OBJECT

public:
    explicit PresetFrm(Main &main);

    // Hides the main window and shows this one with the focus on Load.
    void Open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void fillPresetList();
    // Loads the selected row's preset, locks the main window's text entry and closes.
    // Without a selected row it does nothing and the window stays open.
    void LoadBtn_Click();

    Main &m_main;
    QPushButton *m_loadBtn = nullptr;
    QTreeWidget *m_presetList = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
