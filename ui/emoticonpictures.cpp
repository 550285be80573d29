#include "emoticonpictures.h"

#include "emoticon.h"
#include "emoticonimages.h"

#include <QList>

namespace
{

const QList<QPixmap> &allPictures()
{
    static const QList<QPixmap> pictures = [] {
        QList<QPixmap> loaded;
        for (int position = 1; position <= EmoticonCatalogue::Count; ++position)
            loaded << QPixmap::fromImage(EmoticonImages::image(position));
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
    return QIcon(QStringLiteral(":/icon.png"));
}
