/*
 * Registers the bundled fonts with Qt on the first call only, then builds the program's sans-serif
 * font in pixels on top of them.
 */
#include "programfont.h"

#include <QFontDatabase>
#include <QStringList>

void loadProgramFonts()
{
    // The static initialiser runs once, so a font that fails to load only logs a warning and is
    // never retried.
    static const bool loaded = [] {
        const QStringList files = {
            QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
            QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
            QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"),
        };
        bool all = true;
        for (const QString &file : files) {
            if (QFontDatabase::addApplicationFont(file) < 0) {
                qWarning("could not load the bundled font %s", qPrintable(file));
                all = false;
            }
        }
        return all;
    }();
    Q_UNUSED(loaded);
}

QFont programFont()
{
    loadProgramFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // A stretch of 94 percent narrows the captions slightly.
    font.setStretch(94);
    return font;
}
