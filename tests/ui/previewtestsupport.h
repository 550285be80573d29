#pragma once

#include "colour.h"
#include "prevfrm.h"

#include <QColor>
#include <QStringList>

// The preview's cells as 8 lines of 23 characters, one per display row: 'F' for the foreground
// picture, 'B' for the background picture, '.' for an empty cell and '?' for any other
// picture. Cells are compared by catalogue position, never by pixels.
inline QStringList shownCells(const PrevFrm &preview, int backgroundPick, int foregroundPick)
{
    QStringList lines;
    for (int row = 0; row < PrevFrm::Rows; ++row) {
        QString line;
        for (int column = 0; column < PrevFrm::Columns; ++column) {
            const int picture = preview.PrevPic(PrevFrm::Columns * row + column).picture();
            if (picture == 0)
                line += u'.';
            else if (picture == foregroundPick)
                line += u'F';
            else if (picture == backgroundPick)
                line += u'B';
            else
                line += u'?';
        }
        lines << line;
    }
    return lines;
}

// What shownCells should read: the given leading rows, each padded with empty cells to the
// full width, then empty rows down to the eighth.
inline QStringList expectedCells(const QStringList &leadingRows)
{
    QStringList lines;
    for (int row = 0; row < PrevFrm::Rows; ++row)
        lines << leadingRows.value(row).leftJustified(PrevFrm::Columns, u'.');
    return lines;
}

inline QStringList emptyCells()
{
    return expectedCells({});
}

// A grid of "0"/"1" rows joined by CR LF, as the translator writes it.
inline QString gridText(const QStringList &rows)
{
    return rows.join(QStringLiteral("\r\n"));
}

// True when the rectangle and all 184 cells have this background colour.
inline bool previewColouredWith(const PrevFrm &preview, const QColor &colour)
{
    const auto *shape = preview.findChild<PreviewShape *>(QStringLiteral("BGShape"));
    if (shape == nullptr || shape->fillColour() != colour)
        return false;
    for (int n = 0; n < PrevFrm::CellCount; ++n) {
        if (preview.PrevPic(n).background() != colour)
            return false;
    }
    return true;
}
