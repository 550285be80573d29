#include "picture.h"

#include "cliparser.h"
#include "colour.h"
#include "generation.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"
#include "textio.h"

using namespace Qt::StringLiterals;

namespace
{

CliFailure writeFailure(const QString &reason)
{
    return {ExitWriteFailed, u"mosaigram-cli: "_s + reason};
}

} // namespace

std::optional<PictureRequest> readPictureRequest(const CliOptions &options)
{
    if (!options.isSet(CliOption::Png)) {
        if (options.anySet({CliOption::Scale, CliOption::Transparent}))
            throw usageError(u"--scale and --transparent go with --png"_s);
        return std::nullopt;
    }
    PictureRequest request;
    request.path = options.value(CliOption::Png);
    if (request.path.isEmpty())
        throw usageError(u"--png: give a file name, or - for standard output"_s);
    if (options.isSet(CliOption::Scale))
        request.scale = static_cast<int>(options.wholeNumber(
            CliOption::Scale, RenderOptions::MinScale, RenderOptions::MaxScale, u"a scale"_s));
    request.transparent = options.isSet(CliOption::Transparent);
    return request;
}

void writePicture(const Generation &generation, const PictureRequest &request,
                  StoredWhenAsked &stored)
{
    RenderOptions options;
    options.scale = request.scale;
    options.transparent = request.transparent;
    if (!request.transparent)
        options.background = colourFromValue(stored().previewColour());
    const RenderedPicture picture =
        renderMosaigram(generation.grid, generation.background, generation.foreground, options);
    if (!picture.ok())
        throw writeFailure(picture.error);

    if (request.path == PictureRequest::StandardOutput) {
        const QByteArray png = encodePng(picture.image);
        if (png.isEmpty())
            throw writeFailure(u"Cannot encode the picture as PNG."_s);
        // The whole PNG is made before the first byte goes out, so a failure leaves standard
        // output empty rather than holding half a picture.
        writeStandardOutputBytes(png);
        return;
    }
    const QString error = writePng(picture.image, request.path);
    if (!error.isEmpty())
        throw writeFailure(error);
}
