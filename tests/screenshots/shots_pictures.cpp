/*
 * Builds one image of all emoticon pictures in a grid five cells wide, each enlarged eight times
 * on a grey-and-white checkerboard with its position, name and code beneath, and saves it as
 * pictures-8x.
 */
#include "screenshots.h"

#include "emoticon.h"
#include "emoticonpictures.h"

#include <QImage>
#include <QPainter>

namespace
{

// The 20 emoticon pictures enlarged 8 times, pixel for pixel, on a checkerboard that shows
// their transparent parts, each with its position, name and code.
void shootPictureTable(ShotContext &shots)
{
    constexpr int Scale = 8;
    constexpr int Columns = 5;
    constexpr int Picture = EmoticonPictures::Size * Scale;
    constexpr int CellWidth = 190;
    constexpr int CellHeight = Picture + 44;
    // Ceiling division so a partial last row still gets room: 20 entries over 5 columns give 4
    // rows, 21 would give 5.
    const int rows = (EmoticonCatalogue::Count + Columns - 1) / Columns;

    QImage table(Columns * CellWidth, rows * CellHeight, QImage::Format_ARGB32);
    table.fill(Qt::white);
    QPainter painter(&table);
    for (const Emoticon &entry : EmoticonCatalogue::entries()) {
        // Positions count from 1, so position 1 lands in the top-left cell; the cell comes from
        // the position, not from the order of the entries.
        const int index = entry.position - 1;
        const QPoint cell((index % Columns) * CellWidth, (index / Columns) * CellHeight);
        const QRect pictureArea(cell + QPoint((CellWidth - Picture) / 2, 8),
                                QSize(Picture, Picture));

        for (int y = 0; y < EmoticonPictures::Size; ++y) {
            for (int x = 0; x < EmoticonPictures::Size; ++x) {
                const QColor square = (x + y) % 2 == 0 ? QColor(236, 236, 236) : Qt::white;
                painter.fillRect(pictureArea.x() + x * Scale, pictureArea.y() + y * Scale, Scale,
                                 Scale, square);
            }
        }
        const QImage picture = EmoticonPictures::picture(entry.picture).toImage();
        // scaled uses the fast transformation by default, which keeps each source pixel as a sharp
        // 8-by-8 block.
        painter.drawImage(pictureArea, picture.scaled(Picture, Picture));

        const QRect caption(cell.x(), pictureArea.bottom() + 6, CellWidth, 30);
        painter.setPen(Qt::black);
        painter.drawText(
            caption, Qt::AlignHCenter | Qt::AlignTop,
            QStringLiteral("%1. %2\n%3").arg(entry.position).arg(entry.name, entry.code));
    }
    painter.end();
    shots.saveImage(table, QStringLiteral("pictures-8x"));
}

const bool registered = registerScene("pictures", shootPictureTable);

} // namespace
