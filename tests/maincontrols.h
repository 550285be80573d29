#pragma once

#include "mainwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

// The main window's controls that tests use most, found by their names as a user finds them
// by sight.
inline QPlainTextEdit *transText(const Main &main)
{
    return main.findChild<QPlainTextEdit *>(QStringLiteral("TransText"));
}

inline QPushButton *goBtn(const Main &main)
{
    return main.findChild<QPushButton *>(QStringLiteral("GoBtn"));
}

inline QPushButton *clearBtn(const Main &main)
{
    return main.findChild<QPushButton *>(QStringLiteral("ClearBtn"));
}
