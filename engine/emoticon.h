#pragma once

#include <QList>
#include <QString>

// One messenger emoticon a Mosaigram can be drawn with. The position 1..20 is its identity
// everywhere: picker item, picture, code, stored default and preset pick. Beside its classic
// code it has the Unicode emoji and the `:shortcode:` that today's chats show as the same
// picture.
struct Emoticon {
    int position = 0;
    QString name;
    QString code;
    QString emoji;
    QString shortcode;
    int picture = 0;
};

// The fixed list of the 20 emoticons, in catalogue order.
class EmoticonCatalogue
{
public:
    static constexpr int Count = 20;
    static constexpr int DefaultForeground = 6; // Angry smiley
    static constexpr int DefaultBackground = 1; // Open-mouthed smiley

    static const QList<Emoticon> &entries();
    static bool isValidPosition(int position) { return position >= 1 && position <= Count; }
    // The entry at a position 1..20; a position outside that range is a programming error.
    static const Emoticon &at(int position);
    // The position whose code matches without regard to case, or 0 when none does.
    static int positionOfCode(const QString &code);
    // A position given as decimal text ("1" to "20"), read by its numeric value;
    // 0 when the text does not name a position 1..20.
    static int positionFromText(const QString &text);
};
