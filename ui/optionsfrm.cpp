#include "optionsfrm.h"

#include "mainwindow.h"

OptionsFrm::OptionsFrm(Main &main) : QDialog(&main) {}
