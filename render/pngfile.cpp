#include "pngfile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace
{

QString failure(const QString &path, const QString &reason)
{
    return u"Cannot write %1: %2."_s.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString writePng(const QImage &image, const QString &path)
{
    if (image.isNull())
        return failure(path, u"there is no picture"_s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        // A failed write to the file is the clearer reason; the encoder only saw it fail.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !QImageWriter(&buffer, "png").write(image))
        return {};
    return bytes;
}
