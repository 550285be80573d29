#pragma once

#include <QString>
#include <QtGlobal>

// The preview background colour as a stored text is read: the number at the start of the
// text, rounded half to even; white when that is no colour (outside 0..16777215).
qint32 previewColourFromText(const QString &stored);

// The stored "Prev_BGColour" read by that rule, as the preview applies it when it opens and as
// a picture of the Mosaigram is coloured.
qint32 storedPreviewColour();
