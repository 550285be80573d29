#pragma once

#include "messagegrid.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QString>
#include <QtGlobal>

// How a Mosaigram is drawn as a picture.
struct RenderOptions {
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 8;

    // Every pixel of an emoticon picture becomes scale x scale pixels (nearest neighbour).
    int scale = 1;
    // No colour at all around and between the pictures: their own transparent pixels stay
    // transparent as well.
    bool transparent = false;
    // The colour behind the pictures when not transparent (its alpha is ignored).
    QColor background = Qt::white;
};

// A drawn Mosaigram, or why none was drawn.
struct RenderedPicture {
    QImage image;  // null when refused
    QString error; // empty when drawn; otherwise one sentence for the user

    bool ok() const { return error.isEmpty(); }
};

// The picture's layout at scale 1, as the preview window lays out its cells.
namespace MosaigramLayout
{
constexpr int ColumnPitch = 19; // the pictures touch, as in a chat window
constexpr int RowPitch = 24;    // 5 pixels between rows, as between lines of a chat
constexpr QMargins Margins(11, 8, 10, 14);
// The largest picture drawn; anything larger is refused before it is allocated.
constexpr qint64 MaxPixels = 100'000'000;
} // namespace MosaigramLayout

// The size in pixels of the grid's picture at a scale, as renderMosaigram draws it (in 64 bits:
// a long text at a large scale overflows int); 0 x 0 for a grid with no rows.
struct PictureSize {
    qint64 width = 0;
    qint64 height = 0;

    qint64 pixels() const { return width * height; }
};
PictureSize mosaigramPictureSize(const MessageGrid &grid, int scale);

// Draws every cell of the grid as the picture of its emoticon: the foreground pick for a "1",
// the background pick for any other character. Rows are split at CR LF, each as long as it is;
// a cell beyond the end of its row, the gaps between rows and the margins show only the
// background. The picks are catalogue positions 1..20. Refuses a grid with no rows, a scale
// outside 1..8, and a picture over MaxPixels.
RenderedPicture renderMosaigram(const MessageGrid &grid, int backgroundPick, int foregroundPick,
                                const RenderOptions &options);
