#pragma once

#include <QDialog>

class Main;

// Placeholder until the window is built.
class OptionsFrm : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsFrm(Main &main);
};
