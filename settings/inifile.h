#pragma once

#include <QSettings>

// The settings file's format: INI text whose every value is text. QSettings' own INI format
// decodes values such as "@Variant(...)" into typed data with QDataStream, so a damaged or
// hand-edited file could make the program build data of any size when it reads its options;
// here nothing is decoded.
//
//   [Section]            a section; a key before any section (or after "[]") is at the top
//                        level, and "[General]" is a section like any other
//   key = value          blanks around the key and the value are dropped
//   key = value ; note   a value without quotes ends at a semicolon
//   key = "va;lue"       quotes keep blanks, semicolons and "#"; \" \\ \n \r inside them
//   ; note, # note       lines of comment
//
// Files written by QSettings' INI format with the plain values this program stores read the
// same; a value with commas is the text as typed, not a list.

// The format, registered with QSettings on first use.
QSettings::Format textIniFormat();

// Reading and writing the format, for QSettings (the map's keys are "Section/key").
bool readTextIni(QIODevice &device, QSettings::SettingsMap &map);
bool writeTextIni(QIODevice &device, const QSettings::SettingsMap &map);
