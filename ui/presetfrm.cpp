#include "presetfrm.h"

#include "mainwindow.h"

PresetFrm::PresetFrm(Main &main) : QDialog(&main) {}
