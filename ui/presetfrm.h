#pragma once

#include "presets.h"
#include "standinwindow.h"

class QPushButton;
class QTreeWidget;

// "Presets": lists the three ready-made pictures and tells its owner which one the user
// loads. Stands in for the main window while open.
class PresetFrm : public StandInWindow
{
    Q_OBJECT

public:
    explicit PresetFrm(QWidget &owner);

    // Hides the owner and shows this window with the focus on Load.
    void Open();

signals:
    // The user pressed Load on this preset; the window closes right after.
    void presetChosen(const Preset &preset);

private:
    void buildControls();
    void fillPresetList();
    // Emits the selected row's preset and closes. Without a selected row it does nothing and
    // the window stays open.
    void LoadBtn_Click();

    QPushButton *m_loadBtn = nullptr;
    QTreeWidget *m_presetList = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
