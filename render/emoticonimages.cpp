#include "emoticonimages.h"

#include "emoticon.h"

#include <QImageReader>
#include <QList>

namespace
{

const QList<QImage> &allImages()
{
    static const QList<QImage> images = [] {
        QList<QImage> loaded;
        for (int position = 1; position <= EmoticonCatalogue::Count; ++position) {
            // Named as PNG and never probed, so that Qt does not load every image-format
            // plugin (GIF, ICO, JPEG...) to ask whether it reads the file.
            QImageReader reader(
                QStringLiteral(":/emoticons/%1.png").arg(position, 2, 10, QChar(u'0')), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            Q_ASSERT(image.size() == QSize(EmoticonImages::Size, EmoticonImages::Size));
            loaded << image.convertToFormat(QImage::Format_ARGB32);
        }
        return loaded;
    }();
    return images;
}

} // namespace

const QImage &EmoticonImages::image(int position)
{
    Q_ASSERT(EmoticonCatalogue::isValidPosition(position));
    return allImages().at(position - 1);
}
