#pragma once

#include <QImage>

// The catalogue's 20 pictures (19 x 19, straight alpha), read once per run from the
// compiled-in resources. Images rather than pixmaps, so that they draw without a display:
// the windows make their pixmaps from these, and mosaigram-cli draws with them directly.
namespace EmoticonImages
{

constexpr int Size = 19;

// Picture of catalogue position 1..20, in QImage::Format_ARGB32.
const QImage &image(int position);

} // namespace EmoticonImages
