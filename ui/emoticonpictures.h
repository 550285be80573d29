#pragma once

#include <QIcon>
#include <QPixmap>

// The catalogue's 20 pictures (19 x 19, transparent background), loaded once per run from the
// compiled-in resources and shared by every picker and the preview.
class EmoticonPictures
{
public:
    static constexpr int Size = 19;

    // Picture of catalogue position 1..20.
    static const QPixmap &picture(int position);
    static QIcon icon(int position);
    // The program's 32 x 32 window icon.
    static QIcon windowIcon();
};
