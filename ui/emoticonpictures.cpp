#include "emoticonpictures.h"

#include "emoticon.h"

#include <QImageReader>
#include <QList>

namespace
{

// A compiled-in PNG, read by Qt's own PNG reader. Named as PNG and never probed, it does not
// make Qt load every image-format plugin to ask whether it reads PNG.
QPixmap resourcePicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

const QList<QPixmap> &allPictures()
{
    static const QList<QPixmap> pictures = [] {
        QList<QPixmap> loaded;
        for (int position = 1; position <= EmoticonCatalogue::Count; ++position)
            loaded << resourcePicture(
                QStringLiteral(":/emoticons/%1.png").arg(position, 2, 10, QChar(u'0')));
        return loaded;
    }();
    return pictures;
}

} // namespace

const QPixmap &EmoticonPictures::picture(int position)
{
    Q_ASSERT(EmoticonCatalogue::isValidPosition(position));
    return allPictures().at(position - 1);
}

QIcon EmoticonPictures::icon(int position)
{
    return QIcon(picture(position));
}

QIcon EmoticonPictures::windowIcon()
{
    return QIcon(resourcePicture(QStringLiteral(":/icon.png")));
}
