#pragma once

#include <QDialog>

class Main;

// Placeholder until the window is built.
class AboutFrm : public QDialog
{
    Q_OBJECT

public:
    explicit AboutFrm(Main &main);
};
