#include "mosaigramrenderer.h"

#include "emoticon.h"
#include "emoticonimages.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QStringView>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

static_assert(MosaigramLayout::ColumnPitch == EmoticonImages::Size,
              "the cells of a row are copied as one run of touching pictures");

namespace
{

// The grid's rows, split as the preview splits them: the text after the last CR LF is a row
// only when it is not empty, and an empty row between two CR LF is a row.
QList<QStringView> gridRows(const QString &gridText)
{
    QList<QStringView> rows;
    const QStringView text(gridText);
    const QStringView rowBreak(u"\r\n");
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(rowBreak, start);
        if (end < 0)
            end = text.size();
        rows << text.sliced(start, end - start);
        start = end + rowBreak.size();
    }
    return rows;
}

// One cell as it appears in the picture: the emoticon on the background, enlarged pixel for
// pixel. Cells are copied from these two tiles rather than painted one by one.
QImage makeTile(int pick, const RenderOptions &options, QImage::Format format)
{
    const QImage &picture = EmoticonImages::image(pick);
    QImage tile(picture.size(), format);
    if (options.transparent) {
        tile = picture.convertToFormat(format);
    } else {
        tile.fill(QColor::fromRgb(options.background.rgb()));
        QPainter painter(&tile);
        painter.drawImage(0, 0, picture);
    }
    if (options.scale == 1)
        return tile;

    const int scale = options.scale;
    QImage enlarged(tile.width() * scale, tile.height() * scale, format);
    for (int y = 0; y < enlarged.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(tile.constScanLine(y / scale));
        auto *target = reinterpret_cast<QRgb *>(enlarged.scanLine(y));
        for (int x = 0; x < enlarged.width(); ++x)
            target[x] = source[x / scale];
    }
    return enlarged;
}

// In 64 bits: a long enough text would overflow int before the size check could refuse it.
PictureSize pictureSize(const QList<QStringView> &rows, int scale)
{
    using namespace MosaigramLayout;
    if (rows.isEmpty())
        return {};
    qsizetype columns = 0;
    for (QStringView row : rows)
        columns = std::max(columns, row.size());
    return {(Margins.left() + ColumnPitch * qint64(columns) + Margins.right()) * scale,
            (Margins.top() + RowPitch * qint64(rows.size() - 1) + EmoticonImages::Size +
             Margins.bottom()) *
                scale};
}

QString megapixels(qint64 pixels)
{
    return QLocale::c().toString(static_cast<double>(pixels) / 1e6, 'f', 1);
}

} // namespace

PictureSize mosaigramPictureSize(const MessageGrid &grid, int scale)
{
    return pictureSize(gridRows(grid.GridText), scale);
}

RenderedPicture renderMosaigram(const MessageGrid &grid, int backgroundPick, int foregroundPick,
                                const RenderOptions &options)
{
    using namespace MosaigramLayout;
    if (options.scale < RenderOptions::MinScale || options.scale > RenderOptions::MaxScale)
        return {{}, u"The scale %1 is not one from 1 to 8."_s.arg(options.scale)};
    if (!EmoticonCatalogue::isValidPosition(backgroundPick) ||
        !EmoticonCatalogue::isValidPosition(foregroundPick))
        return {{}, u"The emoticons to draw with are not ones from 1 to 20."_s};

    const QList<QStringView> rows = gridRows(grid.GridText);
    if (rows.isEmpty())
        return {{}, QCoreApplication::translate("Picture", "There is no Mosaigram to draw.")};

    const qint64 scale = options.scale;
    const auto [width, height] = pictureSize(rows, options.scale);
    if (width * height > MaxPixels)
        return {{},
                QCoreApplication::translate(
                    "Picture", "The picture would be %1 x %2 pixels (%3 megapixels); the "
                               "largest picture drawn is %4 megapixels. "
                               "Choose a smaller scale.")
                    .arg(width)
                    .arg(height)
                    .arg(megapixels(width * height), megapixels(MaxPixels))};

    // Opaque pictures carry no alpha channel, so their PNG files are smaller.
    const QImage::Format format =
        options.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(static_cast<int>(width), static_cast<int>(height), format);
    if (image.isNull())
        return {{},
                QCoreApplication::translate(
                    "Picture", "There is not enough memory for a picture of %1 x %2 pixels.")
                    .arg(width)
                    .arg(height)};
    image.fill(options.transparent ? QColor(Qt::transparent)
                                   : QColor::fromRgb(options.background.rgb()));

    const QImage background = makeTile(backgroundPick, options, format);
    const QImage foreground =
        foregroundPick == backgroundPick ? background : makeTile(foregroundPick, options, format);

    // Copied line by line: the widest Mosaigram has over 2000 cells, and the copies take a
    // fraction of what as many QPainter calls would.
    const int tileSize = background.width();
    const auto tileBytes = static_cast<size_t>(background.bytesPerLine());
    const qsizetype lineBytes = image.bytesPerLine();
    uchar *bits = image.bits();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringView row = rows.at(r);
        const qsizetype top = (Margins.top() + RowPitch * r) * scale;
        for (int y = 0; y < tileSize; ++y) {
            uchar *line = bits + (top + y) * lineBytes + Margins.left() * scale * 4;
            const uchar *backgroundLine = background.constScanLine(y);
            const uchar *foregroundLine = foreground.constScanLine(y);
            for (QChar cell : row) {
                std::memcpy(line, cell == u'1' ? foregroundLine : backgroundLine, tileBytes);
                line += tileBytes;
            }
        }
    }
    return {image, {}};
}
