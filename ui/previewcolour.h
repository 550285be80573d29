#pragma once

#include <QString>
#include <QtGlobal>

// The stored preview background colour as StoredOptions reads it (rounded half to even; white
// when it is no colour), as the preview applies it when it opens and as the Share window
// colours a picture of the Mosaigram: one reading of the store.
qint32 storedPreviewColour();
