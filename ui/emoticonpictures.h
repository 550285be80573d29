#pragma once

#include "emoticonimages.h"

#include <QIcon>
#include <QPixmap>

class QWidget;

// The catalogue's 20 pictures (19 x 19, transparent background) as pixmaps, made once per run
// from the shared images and shared by every picker and the preview.
class EmoticonPictures
{
public:
    static constexpr int Size = EmoticonImages::Size;

    // Picture of catalogue position 1..20.
    static const QPixmap &picture(int position);
    static QIcon icon(int position);
    // The program's 32 x 32 window icon.
    static QIcon windowIcon();
    // Gives a window the program's icon, unless the application already shows it on every
    // window (the desktop program sets it once at start-up, so no window decodes it again).
    static void giveWindowIcon(QWidget &window);
};
