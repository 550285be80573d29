#include "aboutfrm.h"

#include "mainwindow.h"

AboutFrm::AboutFrm(Main &main) : QDialog(&main) {}
