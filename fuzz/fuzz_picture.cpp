// The picture renderer: renderMosaigram with any grid, picks, scale, background and
// transparency. Checks that it refuses exactly what it must, that a picture has the size of
// its grid, that margins and cells past the end of a short row show only the background, and
// that every cell shows its emoticon as a picture of that one cell does.
//
// Input: a byte for the grid's source (a short translated text, a preset or raw cells), the
// two picks (a byte each, 0 and 21 outside the catalogue), a scale byte (0 to 9), a
// transparency flag, three bytes of background colour, then what the source takes. Pictures
// over four megapixels are only checked for being accepted, not drawn.

#include "fuzzsupport.h"

#include "emoticon.h"
#include "emoticonimages.h"
#include "mosaigramrenderer.h"
#include "presets.h"
#include "translator.h"

#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace
{

using namespace MosaigramLayout;

constexpr qint64 LargestPictureDrawn = 4'000'000;

// Four layout values, then a few UTF-16 code units: the picture of a long text is large enough
// to slow every run.
MessageGrid translatedGrid(FuzzInput &input)
{
    LayoutOptions options;
    options.showLeftSpace = fuzzLayoutValue(input);
    options.showTopSpace = fuzzLayoutValue(input);
    options.spaceBetweenLine = fuzzLayoutValue(input);
    options.extendedChars = fuzzLayoutValue(input);
    MessageGrid grid;
    translateText(toCrLf(input.utf16(12)), options, grid);
    return grid;
}

MessageGrid presetGrid(FuzzInput &input)
{
    const Preset &preset =
        PresetTable::slot(PresetTable::FirstPreset + input.byte() % PresetTable::LastPreset);
    MessageGrid grid;
    loadPreset(grid, preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
               preset.PresetHeight);
    return grid;
}

// One byte a cell: "0", "1", CR LF, a lone CR or another character.
MessageGrid rawGrid(FuzzInput &input)
{
    static const QString cells[] = {QStringLiteral("0"), QStringLiteral("1"),
                                    QStringLiteral("\r\n"), QStringLiteral("\r"),
                                    QStringLiteral("x")};
    MessageGrid grid;
    for (char byte : input.rest())
        grid.GridText += cells[static_cast<uint8_t>(byte) % std::size(cells)];
    return grid;
}

// The rows as the renderer reads them: split at CR LF, the text after the last one a row only
// when it is not empty.
QStringList gridRows(const QString &gridText)
{
    QStringList rows = gridText.split(QStringLiteral("\r\n"));
    if (rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The top left corner of a cell in the picture.
QPoint cellCorner(qsizetype row, qsizetype column, int scale)
{
    return QPoint(static_cast<int>(Margins.left() + ColumnPitch * column) * scale,
                  static_cast<int>(Margins.top() + RowPitch * row) * scale);
}

void checkPicture(const QStringList &rows, int backgroundPick, int foregroundPick,
                  const RenderOptions &options, const QImage &image)
{
    const int scale = options.scale;
    const QRgb background = image.pixel(0, 0);
    if (options.transparent)
        FUZZ_CHECK(qAlpha(background) == 0);
    else
        FUZZ_CHECK(background == QColor::fromRgb(options.background.rgb()).rgb());
    FUZZ_CHECK(image.pixel(image.width() - 1, image.height() - 1) == background);

    // A picture of a single cell of each kind shows what every such cell must show.
    const auto single = [&](const QString &cell) {
        MessageGrid grid;
        grid.GridText = cell;
        return renderMosaigram(grid, backgroundPick, foregroundPick, options).image;
    };
    const QImage zero = single(QStringLiteral("0"));
    const QImage one = single(QStringLiteral("1"));
    const int tile = EmoticonImages::Size * scale;
    const QPoint singleCorner = cellCorner(0, 0, scale);

    qsizetype checked = 0;
    const qsizetype columns = image.width() / scale / ColumnPitch;
    for (qsizetype r = 0; r < rows.size() && checked < 64; ++r) {
        for (qsizetype c = 0; c < columns && checked < 64; ++c, ++checked) {
            const QPoint corner = cellCorner(r, c, scale);
            if (c >= rows[r].size()) {
                FUZZ_CHECK(image.pixel(corner + QPoint(tile / 2, tile / 2)) == background);
                continue;
            }
            const QImage &expected = rows[r][c] == u'1' ? one : zero;
            for (const QPoint offset : {QPoint(0, 0), QPoint(tile / 2, tile / 2),
                                        QPoint(tile - 1, tile - 1), QPoint(tile / 3, tile - 2)})
                FUZZ_CHECK(image.pixel(corner + offset) == expected.pixel(singleCorner + offset));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    useScratchConfigFolder();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t source = input.byte() % 3;
    const int backgroundPick = input.byte() % (EmoticonCatalogue::Count + 2);
    const int foregroundPick = input.byte() % (EmoticonCatalogue::Count + 2);
    RenderOptions options;
    options.scale = input.byte() % 10;
    options.transparent = input.flag();
    const uint8_t red = input.byte();
    const uint8_t green = input.byte();
    options.background = QColor(red, green, input.byte());
    const MessageGrid grid = source == 0   ? translatedGrid(input)
                             : source == 1 ? presetGrid(input)
                                           : rawGrid(input);

    const QStringList rows = gridRows(grid.GridText);
    qsizetype columns = 0;
    for (const QString &row : rows)
        columns = std::max(columns, row.size());
    const qint64 width =
        (Margins.left() + ColumnPitch * columns + Margins.right()) * qint64(options.scale);
    const qint64 height =
        (Margins.top() + RowPitch * (rows.size() - 1) + EmoticonImages::Size + Margins.bottom()) *
        qint64(options.scale);

    const bool drawable = EmoticonCatalogue::isValidPosition(backgroundPick) &&
                          EmoticonCatalogue::isValidPosition(foregroundPick) &&
                          options.scale >= RenderOptions::MinScale &&
                          options.scale <= RenderOptions::MaxScale && !rows.isEmpty() &&
                          width * height <= MaxPixels;
    // Drawing the largest pictures takes a second or more each: the size check above them
    // costs nothing and is made for every size.
    if (drawable && width * height > LargestPictureDrawn)
        return 0;
    const RenderedPicture picture = renderMosaigram(grid, backgroundPick, foregroundPick, options);
    FUZZ_CHECK(picture.ok() == drawable);
    FUZZ_CHECK(picture.image.isNull() == !drawable);
    if (!drawable)
        return 0;
    FUZZ_CHECK(picture.image.width() == width && picture.image.height() == height);
    checkPicture(rows, backgroundPick, foregroundPick, options, picture.image);
    return 0;
}
