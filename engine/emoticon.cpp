#include "emoticon.h"

#include "numbertext.h"

#include <cmath>

const QList<Emoticon> &EmoticonCatalogue::entries()
{
    static const QList<Emoticon> table = {
        {1, QStringLiteral("Open-mouthed smiley"), QStringLiteral(":D"), 1},
        {2, QStringLiteral("Confused smiley"), QStringLiteral(":S"), 2},
        {3, QStringLiteral("Hot smiley"), QStringLiteral("(H)"), 3},
        {4, QStringLiteral("Surprised smiley"), QStringLiteral(":O"), 4},
        {5, QStringLiteral("Sad smiley"), QStringLiteral(":("), 5},
        {6, QStringLiteral("Angry smiley"), QStringLiteral(":@"), 6},
        {7, QStringLiteral("Embarrassed smiley"), QStringLiteral(":$"), 7},
        {8, QStringLiteral("Smiley"), QStringLiteral(":)"), 8},
        {9, QStringLiteral("Smiley with tongue out"), QStringLiteral(":P"), 9},
        {10, QStringLiteral("Disappointed smiley"), QStringLiteral(":|"), 10},
        {11, QStringLiteral("Winking smiley"), QStringLiteral(";)"), 11},
        {12, QStringLiteral("Devil"), QStringLiteral("(6)"), 12},
        {13, QStringLiteral("Angel"), QStringLiteral("(A)"), 13},
        {14, QStringLiteral("Crying face"), QStringLiteral(":'("), 14},
        {15, QStringLiteral("Red heart"), QStringLiteral("(L)"), 15},
        {16, QStringLiteral("Light bulb"), QStringLiteral("(I)"), 16},
        {17, QStringLiteral("Star"), QStringLiteral("(*)"), 17},
        {18, QStringLiteral("Sun"), QStringLiteral("(#)"), 18},
        {19, QStringLiteral("Thumbs down"), QStringLiteral("(N)"), 19},
        {20, QStringLiteral("Thumbs up"), QStringLiteral("(Y)"), 20},
    };
    return table;
}

const Emoticon &EmoticonCatalogue::at(int position)
{
    Q_ASSERT(isValidPosition(position));
    return entries().at(position - 1);
}

int EmoticonCatalogue::positionOfCode(const QString &code)
{
    for (const Emoticon &entry : entries()) {
        if (entry.code.compare(code, Qt::CaseInsensitive) == 0)
            return entry.position;
    }
    return 0;
}

int EmoticonCatalogue::positionFromText(const QString &text)
{
    const double value = numberFromText(text);
    if (value != std::floor(value) || value < 1 || value > Count)
        return 0;
    return static_cast<int>(value);
}
