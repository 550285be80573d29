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
    // Encoded first, so that a failure comes from the file alone and names its true reason.
    const QByteArray png = encodePng(image);
    if (png.isEmpty())
        return failure(path, u"the picture cannot be encoded as PNG"_s);
    QSaveFile file(path);
    // Unbuffered, so that every short write is seen here: a buffered write cut short by a
    // full disk is not reported, and commit() would then keep the truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    // A short write is followed by another, whose failure gives the reason (disk full, ...).
    for (qint64 written = 0; written < png.size();) {
        const qint64 count = file.write(png.constData() + written, png.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failure(path, reason);
        }
        written += count;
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

QString pngFileName(const QString &name)
{
    // Long enough for any text the program draws (50 characters), short enough for any folder.
    constexpr qsizetype MostCharacters = 60;
    QString stem;
    bool dashDue = false;
    for (const QChar character : name.toLower()) {
        const bool kept =
            (character >= u'a' && character <= u'z') || (character >= u'0' && character <= u'9');
        if (!kept) {
            dashDue = !stem.isEmpty();
            continue;
        }
        if (dashDue)
            stem += u'-';
        dashDue = false;
        stem += character;
    }
    stem.truncate(MostCharacters);
    while (stem.endsWith(u'-'))
        stem.chop(1);
    return (stem.isEmpty() ? u"mosaigram"_s : stem) + u".png"_s;
}
