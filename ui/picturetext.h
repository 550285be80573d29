#pragma once

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTextObjectInterface>

#include <unordered_map>

class QPlainTextEdit;

// Colour emoji shown without drawing them again and again.
//
// Qt's FreeType engine decodes a colour emoji's PNG picture from the font every time it lays out
// or draws one, for its width as well as its picture: a Share window of the widest picture
// (some 3000 emoji) spent most of a second decoding at every refresh. Here each character
// (grapheme cluster) is drawn once per font and pixel ratio into a picture, and text boxes
// show those pictures as inline objects in place of the characters, so refreshes only copy
// pixels. The characters themselves stay in the document, for copying.

// The pictures, drawn on first use. One cache serves the whole program.
class ClusterPictures
{
public:
    struct Picture {
        QPixmap pixmap; // the cluster drawn on a transparent background, at the pixel ratio
        QSizeF size;    // in device-independent pixels: its advance and the font's line height
        qreal ascent = 0;
    };

    static ClusterPictures &shared();

    // The cluster drawn with the font, at the pixel ratio of the screen it is shown on.
    const Picture &picture(const QString &cluster, const QFont &font, qreal pixelRatio);
    // How many pictures were drawn since the program started: one per cluster, font and ratio.
    int drawnCount() const { return m_drawn; }

private:
    // A cache grown past this many pictures starts again: a long session typing custom texts
    // cannot grow it without bound.
    static constexpr int MostPictures = 1024;

    std::unordered_map<QString, Picture> m_pictures;
    int m_drawn = 0;
};

// Shows the text in the box with every character as its cached picture, in the box's font.
// The box's plain text (and what a copy of a selection carries, see PlainTextBox) is the text
// itself.
void setPictureText(QPlainTextEdit &box, const QString &text);

// The height of one line of pictures in the font.
int pictureLineHeight(const QFont &font);

// The text of a document range whose characters may be pictures: each picture gives back its
// character.
QString pictureTextOf(const class QTextCursor &selection);
