#pragma once

#include <QDialog>

class Main;

// Placeholder until the window is built.
class PresetFrm : public QDialog
{
    Q_OBJECT

public:
    explicit PresetFrm(Main &main);
};
