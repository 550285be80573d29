#pragma once

#include <QString>
#include <QtGlobal>

// The stored preview background colour as StoredOptions reads it (rounded half to even; white
// when it is no colour), as the preview applies it when it opens and as a picture of the
// Mosaigram is coloured.
qint32 storedPreviewColour();
