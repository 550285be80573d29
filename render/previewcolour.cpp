/*
 * Reads the stored preview background colour setting as text and turns it into a colour value,
 * falling back to white when the text gives none.
 */
#include "previewcolour.h"

#include "colour.h"
#include "numbertext.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <cmath>

qint32 previewColourFromText(const QString &stored)
{
    // Rounded half to even, as the options window reads the same value.
    const double colour = std::nearbyint(numberFromText(stored));
    // For example, 2.5 gives 2, and a value that isColourValue rejects gives WhiteValue.
    return isColourValue(colour) ? static_cast<qint32>(colour) : WhiteValue;
}

qint32 storedPreviewColour()
{
    return previewColourFromText(GetSetting(SettingsKeys::Application, SettingsKeys::Section,
                                            SettingsKeys::PrevBGColourRead,
                                            SettingsKeys::DefaultPrevBGColour));
}
