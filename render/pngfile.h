#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the image as a PNG file. It is written under a temporary name in the same folder and
// renamed over the target only once complete, so a failed write (folder missing, disk full)
// leaves an existing file whole and nothing else behind. Returns an empty string when done,
// otherwise one sentence naming the file and the reason.
QString writePng(const QImage &image, const QString &path);

// The image as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray encodePng(const QImage &image);

// The file name a picture is proposed under, made from what it shows (the text, or a preset's
// name): lower case, every run of characters other than the letters a-z and digits as one dash,
// no dash at either end, ".png" after it; "mosaigram.png" when nothing of it is left.
// "Hello World!" gives "hello-world.png", "LOL (Surprised)" gives "lol-surprised.png".
QString pngFileName(const QString &name);
