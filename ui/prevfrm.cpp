#include "prevfrm.h"

#include "mainwindow.h"

PrevFrm::PrevFrm(Main &main) : QDialog(&main) {}
