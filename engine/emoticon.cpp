/*
 * Holds the fixed catalogue of the 20 emoticons and turns user input into their 1-based positions.
 * entries builds the table once and returns it. at indexes the table with the position minus one.
 * positionOfCode and positionFromText map a classic code or decimal text to a position. Both use 0
 * for "none", which isValidPosition rejects, so callers can test the result the same way.
 */
#include "emoticon.h"

#include "numbertext.h"

#include <cmath>

const QList<Emoticon> &EmoticonCatalogue::entries()
{
    // Each entry's position equals its index plus one, and its picture equals its position; at
    // depends on this order. The names are marked for translation in the context "Emoticon" but
    // are stored here in English.
    static const QList<Emoticon> table = {
        {1, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Open-mouthed smiley")),
         QStringLiteral(":D"), QStringLiteral(u"\U0001F603"), QStringLiteral(":smiley:"), 1},
        {2, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Confused smiley")), QStringLiteral(":S"),
         QStringLiteral(u"\U0001F615"), QStringLiteral(":confused:"), 2},
        {3, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Hot smiley")), QStringLiteral("(H)"),
         QStringLiteral(u"\U0001F60E"), QStringLiteral(":sunglasses:"), 3},
        {4, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Surprised smiley")), QStringLiteral(":O"),
         QStringLiteral(u"\U0001F62E"), QStringLiteral(":open_mouth:"), 4},
        {5, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Sad smiley")), QStringLiteral(":("),
         QStringLiteral(u"\U0001F641"), QStringLiteral(":slightly_frowning_face:"), 5},
        {6, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Angry smiley")), QStringLiteral(":@"),
         QStringLiteral(u"\U0001F620"), QStringLiteral(":angry:"), 6},
        {7, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Embarrassed smiley")),
         QStringLiteral(":$"), QStringLiteral(u"\U0001F633"), QStringLiteral(":flushed:"), 7},
        {8, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Smiley")), QStringLiteral(":)"),
         QStringLiteral(u"\U0001F642"), QStringLiteral(":slightly_smiling_face:"), 8},
        {9, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Smiley with tongue out")),
         QStringLiteral(":P"), QStringLiteral(u"\U0001F61B"), QStringLiteral(":stuck_out_tongue:"),
         9},
        {10, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Disappointed smiley")),
         QStringLiteral(":|"), QStringLiteral(u"\U0001F61E"), QStringLiteral(":disappointed:"), 10},
        {11, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Winking smiley")), QStringLiteral(";)"),
         QStringLiteral(u"\U0001F609"), QStringLiteral(":wink:"), 11},
        {12, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Devil")), QStringLiteral("(6)"),
         QStringLiteral(u"\U0001F608"), QStringLiteral(":smiling_imp:"), 12},
        {13, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Angel")), QStringLiteral("(A)"),
         QStringLiteral(u"\U0001F607"), QStringLiteral(":innocent:"), 13},
        {14, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Crying face")), QStringLiteral(":'("),
         QStringLiteral(u"\U0001F622"), QStringLiteral(":cry:"), 14},
        {15, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Red heart")), QStringLiteral("(L)"),
         QStringLiteral(u"\u2764\uFE0F"), QStringLiteral(":heart:"), 15},
        {16, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Light bulb")), QStringLiteral("(I)"),
         QStringLiteral(u"\U0001F4A1"), QStringLiteral(":bulb:"), 16},
        {17, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Star")), QStringLiteral("(*)"),
         QStringLiteral(u"\u2B50"), QStringLiteral(":star:"), 17},
        {18, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Sun")), QStringLiteral("(#)"),
         QStringLiteral(u"\u2600\uFE0F"), QStringLiteral(":sunny:"), 18},
        {19, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Thumbs down")), QStringLiteral("(N)"),
         QStringLiteral(u"\U0001F44E"), QStringLiteral(":thumbsdown:"), 19},
        {20, QStringLiteral(QT_TRANSLATE_NOOP("Emoticon", "Thumbs up")), QStringLiteral("(Y)"),
         QStringLiteral(u"\U0001F44D"), QStringLiteral(":thumbsup:"), 20},
    };
    return table;
}

const Emoticon &EmoticonCatalogue::at(int position)
{
    Q_ASSERT(isValidPosition(position));
    // Position 1 maps to index 0, the first entry, and 20 maps to index 19. Q_ASSERT is checked
    // only in debug builds.
    return entries().at(position - 1);
}

int EmoticonCatalogue::positionOfCode(const QString &code)
{
    // This is a linear scan over the 20 entries. Because the match ignores case, ":d" finds
    // position 1 and "(h)" finds 3. No two codes are equal when case is ignored, so at most one
    // entry can match. An empty code matches none and yields 0.
    for (const Emoticon &entry : entries()) {
        if (entry.code.compare(code, Qt::CaseInsensitive) == 0)
            return entry.position;
    }
    return 0;
}

int EmoticonCatalogue::positionFromText(const QString &text)
{
    const double value = numberFromText(text);
    // These checks come before the cast so that only an integral value in 1..20 is ever converted.
    // Examples: "7" gives 7. "2.5" fails the floor test and "0" fails the lower bound, so both
    // give 0. A NaN compares unequal even to its own floor, and an infinity exceeds Count, so both
    // yield 0.
    if (value != std::floor(value) || value < 1 || value > Count)
        return 0;
    // The conversion is exact because the value is a whole number within 1..20.
    return static_cast<int>(value);
}
