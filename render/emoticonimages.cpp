#include "emoticonimages.h"

#include "emoticon.h"

#include <QList>

namespace
{

const QList<QImage> &allImages()
{
    static const QList<QImage> images = [] {
        QList<QImage> loaded;
        for (int position = 1; position <= EmoticonCatalogue::Count; ++position) {
            const QImage image(
                QStringLiteral(":/emoticons/%1.png").arg(position, 2, 10, QChar(u'0')));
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
