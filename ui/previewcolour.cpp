/*
 * Loads the stored options on every call and returns their preview colour.
 */
#include "previewcolour.h"

#include "storedoptions.h"

qint32 storedPreviewColour()
{
    return StoredOptions::load().previewColour();
}
