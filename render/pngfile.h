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
