#include "mainwindow.h"

#include "functions.h"
#include "prevfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

Main::Main(Functions &functions, Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_functions(functions), m_platform(platform)
{
    m_functions.setMainWindow(this);
}

Main::~Main()
{
    m_functions.setMainWindow(nullptr);
}

void Main::CalculateIt(const QString &CThisBG, const QString &CThisFG)
{
    m_currentBG = CThisBG;
    m_currentFG = CThisFG;
}

void Main::showAndFocus()
{
    show();
    activateWindow();
}

void Main::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void Main::Generate() {}

void Main::Clear() {}

void Main::FileMenu_Quit_Click() {}

// ---- The secondary windows ----

bool Main::previewChecked() const
{
    return false;
}

void Main::RePreview() {}

void Main::ViewMenu_Prev_Click() {}

void Main::PresetBtn_Click() {}

void Main::ViewMenu_Opt_Click() {}

void Main::HelpMenu_Abt_Click() {}
