/*
 * Turns the catalogue's images into pixmaps once, on first use, and hands out pictures and icons
 * by catalogue position 1..Count, where position p is list index p - 1; it also reads the
 * program's window icon from the resources.
 */
#include "emoticonpictures.h"

#include "emoticon.h"
#include "emoticonimages.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QList>
#include <QWidget>

namespace
{

const QList<QPixmap> &allPictures()
{
    // A function-local static is built on the first call, so no picture is converted until some
    // window asks for one.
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
    // Read as what it is: a format named and never probed makes Qt load no image plugin.
    QImageReader reader(QStringLiteral(":/icon.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void EmoticonPictures::giveWindowIcon(QWidget &window)
{
    if (QGuiApplication::windowIcon().isNull())
        window.setWindowIcon(windowIcon());
}
