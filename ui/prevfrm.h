#pragma once

#include <QDialog>

class Main;

// Placeholder until the window is built.
class PrevFrm : public QDialog
{
    Q_OBJECT

public:
    explicit PrevFrm(Main &main);
};
