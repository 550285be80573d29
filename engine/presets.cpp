/*
 * Builds the preset table once and hands out its slots; loadPreset copies a preset's picture into
 * a grid and returns its picks.
 */
#include "presets.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace
{

// No CR LF after the last row, so splitting at CR LF yields exactly the preset's height and no
// final line break.
QString joinRows(const QStringList &rows)
{
    return rows.join(QStringLiteral("\r\n"));
}

std::array<Preset, PresetTable::Slots> makeTable()
{
    const QString heart = joinRows({
        QStringLiteral("00000000000"),
        QStringLiteral("00110001100"),
        QStringLiteral("01111011110"),
        QStringLiteral("01111111110"),
        QStringLiteral("00111111100"),
        QStringLiteral("00011111000"),
        QStringLiteral("00001110000"),
        QStringLiteral("00000100000"),
        QStringLiteral("00000000000"),
    });
    const QString lol = joinRows({
        QStringLiteral("0000000000000000"),
        QStringLiteral("0100001111010000"),
        QStringLiteral("0100001001010000"),
        QStringLiteral("0100001001010000"),
        QStringLiteral("0111101111011110"),
        QStringLiteral("0000000000000000"),
    });

    // Slot 0 and slots 4 to 10 stay value-initialised, with empty rows. Both LOL entries share
    // rows and differ only in background pick.
    std::array<Preset, PresetTable::Slots> table{};
    table[1] = {QStringLiteral(QT_TRANSLATE_NOOP("Preset", "Big love heart")), heart, 1, 15, 11, 9};
    table[2] = {QStringLiteral(QT_TRANSLATE_NOOP("Preset", "LOL (Surprised)")), lol, 4, 15, 16, 6};
    table[3] = {QStringLiteral(QT_TRANSLATE_NOOP("Preset", "LOL (Funny)")), lol, 1, 15, 16, 6};
    return table;
}

} // namespace

const Preset &PresetTable::slot(int slot)
{
    // Built on the first call; the slot must be 0..10.
    static const std::array<Preset, Slots> table = makeTable();
    Q_ASSERT(slot >= 0 && slot < Slots);
    return table[static_cast<size_t>(slot)];
}

PresetPicks loadPreset(MessageGrid &grid, const QString &presetRows, qint16 presetBG,
                       qint16 presetFG, qint16 presetWidth, qint16 presetHeight)
{
    grid.GridWidth = presetWidth;
    grid.GridHeight = presetHeight;
    grid.Unrecognised.clear();
    grid.GridText = presetRows;
    // All zeros: every row is in the first text line.
    grid.RowLines = QList<qint32>(std::max<qint16>(presetHeight, 0), 0); // one text line
    return {presetBG, presetFG};
}
