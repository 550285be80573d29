#include "lettering.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

constexpr char32_t CarriageReturn = 13;
constexpr char32_t LineFeed = 10;
constexpr char32_t ReplacementCharacter = 0xFFFD;
// A font file larger than this is not read: no font the program could use is near it.
constexpr qint64 MaxFontFileSize = 256LL * 1024 * 1024;
// The alpha at and above which a drawn pixel fills its cell: half coverage.
constexpr int HalfCoverage = 128;

// Characters that shape their neighbours but are never drawn themselves: the format
// characters (joiners, direction marks) and the variation selectors.
bool isDefaultIgnorable(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// A font file registered with the font database once per run, under the family and style it
// was given, and registered again only when the file changes.
struct RegisteredFile {
    QDateTime modified;
    qint64 size = 0;
    int id = -1;
    QString family;
    QString styleName;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
};

QString unreadableFileMessage(const QString &path)
{
    return QCoreApplication::translate("Lettering",
                                       "The font file \"%1\" cannot be read as a font.")
        .arg(path);
}

// Opens the file's first face as a QFont; empty family on failure.
RegisteredFile registerFontFile(const QString &path)
{
    static QHash<QString, RegisteredFile> registered;
    const QFileInfo info(path);
    // A regular file only: a FIFO or a device would block the read or never end it.
    if (!info.isFile() || !info.isReadable() || info.size() > MaxFontFileSize)
        return {};
    const QString key = info.absoluteFilePath();
    auto known = registered.find(key);
    if (known != registered.end()) {
        if (known->modified == info.lastModified() && known->size == info.size())
            return *known;
        QFontDatabase::removeApplicationFont(known->id);
        registered.erase(known);
    }

    QFile file(key);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.read(MaxFontFileSize);
    RegisteredFile font;
    font.modified = info.lastModified();
    font.size = info.size();
    font.id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(font.id);
    if (font.id < 0 || families.isEmpty())
        return {};
    const QRawFont face(data, 16);
    font.family = face.isValid() ? face.familyName() : families.first();
    font.styleName = face.styleName();
    font.weight = face.weight();
    font.style = face.style();
    registered.insert(key, font);
    return font;
}

} // namespace

// One text line drawn: its cells with the empty columns at both ends left out, and which of
// the box's rows hold any filled cell.
struct LetteringFont::Line {
    QList<QString> rows; // one per row of the box, each `width` cells
    QList<bool> rowInk;
    qsizetype width = 0;
    bool hasInk() const { return width > 0; }
};

LetteringFont LetteringFont::open(const LetteringChoice &choice)
{
    LetteringFont lettering;
    lettering.m_choice = choice;
    lettering.m_fallback = std::make_shared<QHash<char32_t, bool>>();
    if (!LetteringChoice::isValidRows(choice.rows)) {
        lettering.m_error =
            QCoreApplication::translate("Lettering",
                                        "The height in cells must be a whole number from %1 to %2.")
                .arg(LetteringChoice::MinRows)
                .arg(LetteringChoice::MaxRows);
        return lettering;
    }

    QFont font;
    if (!choice.file.isEmpty()) {
        const RegisteredFile file = registerFontFile(choice.file);
        if (file.family.isEmpty()) {
            lettering.m_error = unreadableFileMessage(choice.file);
            return lettering;
        }
        font.setFamily(file.family);
        font.setStyleName(file.styleName);
        font.setWeight(QFont::Weight(file.weight));
        font.setStyle(file.style);
    } else {
        const QString family = choice.family.isEmpty() ? defaultLetteringFamily() : choice.family;
        if (!QFontDatabase::hasFamily(family)) {
            lettering.m_error =
                QCoreApplication::translate("Lettering", "The font \"%1\" is not installed.")
                    .arg(family);
            return lettering;
        }
        lettering.m_choice.family = family;
        font.setFamily(family);
    }
    // One pixel is one cell, and every pixel is on or off: no antialiasing, and the font's own
    // full hinting whatever the desktop's settings, which keeps small sizes legible.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);

    // The pixel size whose line (ascent and descent) is `rows` pixels, measured at a large
    // size, where hinting rounds nothing that matters.
    constexpr int Probe = 1000;
    font.setPixelSize(Probe);
    const QRawFont probe = QRawFont::fromFont(font);
    const qreal lineHeight = (probe.ascent() + probe.descent()) / Probe;
    const int pixelSize = lineHeight > 0
                              ? std::max(1, int(std::floor(choice.rows / lineHeight + 1e-6)))
                              : choice.rows;
    font.setPixelSize(pixelSize);
    lettering.m_font = font;
    lettering.m_rawFont = QRawFont::fromFont(font);
    lettering.m_baseline = choice.rows - qRound(lettering.m_rawFont.descent());
    return lettering;
}

bool LetteringFont::drawable(char32_t c) const
{
    // Unassigned code points count as missing even where a font gives them a placeholder box
    // (Unifont does), as does the replacement character, which stands for broken text.
    const QChar::Category category = QChar::category(c);
    if (c == ReplacementCharacter || category == QChar::Other_Control ||
        category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate)
        return false;
    if (m_rawFont.supportsCharacter(c))
        return true;
    const auto known = m_fallback->constFind(c);
    if (known != m_fallback->constEnd())
        return *known;

    // Laid out alone, the character comes out in the font that fallback finds for it, or as
    // the missing glyph (index 0) when none has it.
    QTextLayout layout(QString::fromUcs4(&c, 1), m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        found = !glyphs.isEmpty() && !glyphs.contains(0);
        if (!found)
            break;
    }
    m_fallback->insert(c, found);
    return found;
}

LetteringFont::Line LetteringFont::drawLine(const QString &text) const
{
    const int boxRows = m_choice.rows;
    Line line;
    line.rows.resize(boxRows);
    line.rowInk.fill(false, boxRows);
    if (text.isEmpty())
        return line;

    QTextLayout layout(text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Left-aligned whatever the direction, so a right-to-left line starts at x 0 too.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();

    // Room on both sides for glyphs that reach past their advance (italics, marks).
    const int overhang = boxRows;
    const int width = int(std::ceil(textLine.naturalTextWidth())) + 2 * overhang;
    QImage image(width, boxRows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        layout.draw(&painter, QPointF(overhang, m_baseline - textLine.ascent()));
    }

    int first = width;
    int last = -1;
    for (int y = 0; y < boxRows; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixels[x]) >= HalfCoverage) {
                line.rowInk[y] = true;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < first)
        return line;

    line.width = last - first + 1;
    for (int y = 0; y < boxRows; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QString &row = line.rows[y];
        row.resize(line.width);
        for (int x = first; x <= last; ++x)
            row[x - first] = qAlpha(pixels[x]) >= HalfCoverage ? u'1' : u'0';
    }
    return line;
}

LetteringResult LetteringFont::letter(const QString &text, const LayoutOptions &options,
                                      MessageGrid &grid) const
{
    grid.clear();
    if (characterCount(text) > MaxTextLength)
        return {LetteringOutcome::TextTooLong};

    // The text's lines, split at line breaks exactly as the block translator splits them, and
    // the characters no font draws, in their order.
    QStringList lineTexts{QString()};
    QString unrecognised;
    bool breakMade = false;
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (c == CarriageReturn || c == LineFeed) {
            if (breakMade && c == LineFeed) {
                breakMade = false;
                continue;
            }
            lineTexts.append(QString());
            breakMade = true;
        } else if (QChar::isSpace(c)) {
            // A tab would jump to a tab stop; every other space keeps its own width.
            lineTexts.last() += c == u'\t' ? QString(u' ') : QString::fromUcs4(&c, 1);
        } else if (isDefaultIgnorable(c) || drawable(c)) {
            lineTexts.last() += QString::fromUcs4(&c, 1);
        } else {
            unrecognised += unrecognised.isEmpty() ? u"'"_s : u"', '"_s;
            unrecognised += QString::fromUcs4(&c, 1);
        }
    }

    QList<Line> lines;
    lines.reserve(lineTexts.size());
    QList<bool> rowInk(m_choice.rows, false);
    for (const QString &lineText : std::as_const(lineTexts)) {
        lines.append(drawLine(lineText));
        for (int r = 0; r < m_choice.rows; ++r)
            rowInk[r] = rowInk[r] || lines.last().rowInk[r];
    }
    // Rows empty in every line are left out; when nothing was drawn at all, the lines keep
    // their full height, as block letters keep theirs.
    QList<int> keptRows;
    for (int r = 0; r < m_choice.rows; ++r) {
        if (rowInk[r])
            keptRows.append(r);
    }
    if (keptRows.isEmpty()) {
        for (int r = 0; r < m_choice.rows; ++r)
            keptRows.append(r);
    }

    const bool sideMargins = options.showLeftSpace == 1;
    const bool topMargin = options.showTopSpace != 0;
    const bool bottomMargin = options.showTopSpace == 1;
    const bool blankRowBetweenLines = options.spaceBetweenLine == 1;
    // As with block letters, a line gets its leading blank column only when it draws something.
    const auto lineWidth = [&](const Line &line) {
        return line.width + (sideMargins ? (line.hasInk() ? 2 : 1) : 0);
    };

    qint64 gridWidth = 0;
    qint64 gridHeight = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool atLineBreak = i + 1 < lines.size();
        gridWidth = std::max<qint64>(gridWidth, lineWidth(lines[i]));
        gridHeight += keptRows.size() + (topMargin ? 1 : 0) + (bottomMargin ? 1 : 0) +
                      (atLineBreak && blankRowBetweenLines ? 1 : 0);
    }
    if (gridWidth > MaxLetteringGridSide || gridHeight > MaxLetteringGridSide)
        return {LetteringOutcome::GridTooLarge, gridWidth, gridHeight};

    grid.GridText.reserve((gridWidth + 2) * gridHeight);
    const auto writeRow = [&](const QString &cells, qint32 lineIndex, bool lineBreakAfter) {
        grid.GridText += cells;
        if (lineBreakAfter)
            grid.GridText += u"\r\n"_s;
        grid.RowLines.append(lineIndex);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const auto lineIndex = static_cast<qint32>(i);
        const bool atLineBreak = i + 1 < lines.size();
        const QString blank(lineWidth(line), u'0');
        const QString side = sideMargins ? u"0"_s : QString();
        const QString before = line.hasInk() ? side : QString();
        // Every row of a line ends with a line break but the bottom margin of the last line,
        // as with block letters.
        if (topMargin)
            writeRow(blank, lineIndex, true);
        for (const int r : std::as_const(keptRows))
            writeRow(before + line.rows[r] + side, lineIndex, true);
        if (bottomMargin)
            writeRow(blank, lineIndex, atLineBreak);
        if (atLineBreak && blankRowBetweenLines)
            writeRow(blank, lineIndex, true);
    }
    grid.GridWidth = static_cast<qint32>(gridWidth);
    grid.GridHeight = static_cast<qint32>(gridHeight);
    grid.Unrecognised = unrecognised;
    return {};
}

QString LetteringResult::tooLargeMessage() const
{
    return QCoreApplication::translate("Lettering",
                                       "The lettered text would be %1 x %2 cells; at most %3 x %3 "
                                       "cells can be drawn. Choose a smaller height in cells "
                                       "or a shorter text.")
        .arg(width)
        .arg(height)
        .arg(MaxLetteringGridSide);
}

QString defaultLetteringFamily()
{
    const QString unifont = u"Unifont"_s;
    if (QFontDatabase::hasFamily(unifont))
        return unifont;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QStringList installedFontFamilies()
{
    // The database names a family that several foundries make once per foundry ("C059 [urw]");
    // the family name alone is what chooses it.
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        if (const qsizetype foundry = family.indexOf(u" ["_s); foundry > 0)
            family.truncate(foundry);
        if (families.isEmpty() || families.last() != family)
            families.append(family);
    }
    families.removeDuplicates();
    return families;
}
