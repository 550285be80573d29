#pragma once

#include "messagegrid.h"

#include <QString>
#include <QtGlobal>

// A ready-made picture with its own emoticons.
struct Preset {
    QString Description;
    QString PresetRows; // rows of "0"/"1" joined by CR LF, none after the last
    qint16 PresetBG = 0;
    qint16 PresetFG = 0;
    qint16 PresetWidth = 0;
    qint16 PresetHeight = 0;

    bool isEmpty() const { return PresetRows.isEmpty(); }
};

// Eleven slots, 0 to 10; slots 1 to 3 hold the presets, the others stay empty.
class PresetTable
{
public:
    static constexpr int Slots = 11;
    static constexpr int FirstPreset = 1;
    static constexpr int LastPreset = 3;

    // The preset in a slot 0..10 (an empty one for the unused slots).
    static const Preset &slot(int slot);
};

// The picks a preset hands to the result step: catalogue positions.
struct PresetPicks {
    int background = 0;
    int foreground = 0;
};

// Puts a preset's picture into the grid (width, height, no unrecognised characters, the rows)
// and returns its picks for the result step.
PresetPicks loadPreset(MessageGrid &grid, const QString &presetRows, qint16 presetBG,
                       qint16 presetFG, qint16 presetWidth, qint16 presetHeight);
