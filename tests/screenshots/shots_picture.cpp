#include "screenshots.h"

#include "colour.h"
#include "emoticon.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"
#include "storedoptions.h"
#include "translator.h"

#include <QDir>

#include <cstdio>

namespace
{

// "HELLO" saved as a picture at scale 2 with the default emoticons and layout, on the stored
// preview colour, exactly as the picture file is written.
void shootHelloPicture(ShotContext &shots)
{
    MessageGrid grid;
    translateText(QStringLiteral("HELLO"), LayoutOptions{}, grid);
    RenderOptions options;
    options.scale = 2;
    options.background = colourFromValue(StoredOptions::load().previewColour());
    const RenderedPicture picture = renderMosaigram(grid, EmoticonCatalogue::DefaultBackground,
                                                    EmoticonCatalogue::DefaultForeground, options);
    const QString path = QDir(shots.outputDir()).filePath(QStringLiteral("picture-hello-2x.png"));
    const QString error = picture.ok() ? writePng(picture.image, path) : picture.error;
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    else
        std::printf("%s\n", qPrintable(path));
}

const bool registered = registerScene("picture", shootHelloPicture);

} // namespace
