#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the image as a PNG file; the whole picture is encoded before anything is touched.
// Returns an empty string when done, otherwise one sentence naming the file (cut as every
// message cuts what the user gave) and the reason. By what the path holds:
// - nothing, a regular file or a link to one: written under a temporary name beside the file
//   and renamed over it only once complete, so a failed write (folder missing, disk full)
//   leaves an existing file whole and nothing else behind; the new file keeps the old one's
//   permissions and, when run as root, its owner and group; a link stays a link;
// - a file with other names too (hard links): rewritten in place, so every name shows the new
//   picture, once the space it needs is set aside;
// - a FIFO, a character device, or a path naming an open descriptor (/dev/stdout, a process
//   substitution): written into directly, as into a pipe (a FIFO waits for its reader);
// - a folder, a block device, a socket, a link to nothing: refused, and nothing is touched.
QString writePng(const QImage &image, const QString &path);

// The image as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray encodePng(const QImage &image);

// The file name a picture is proposed under, made from what it shows (the text, or a preset's
// name): lower case, every run of characters other than the letters a-z and digits as one dash,
// no dash at either end, ".png" after it; "mosaigram.png" when nothing of it is left.
// "Hello World!" gives "hello-world.png", "LOL (Surprised)" gives "lol-surprised.png".
QString pngFileName(const QString &name);
