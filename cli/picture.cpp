/*
 * Turns the --png options into a PictureRequest and draws a run's Generation as a PNG through the
 * Gui module. readPictureRequest checks the options before anything is generated. writePicture
 * then builds a PictureJob from the Generation and the request, and loads the module only at that
 * point. It sends the encoded bytes either to standard output or to the named file, and turns any
 * drawing or writing failure into CliFailure with ExitWriteFailed.
 */
#include "picture.h"

#include "cliparser.h"
#include "generation.h"
#include "guimoduleloader.h"
#include "textio.h"

using namespace Qt::StringLiterals;

namespace
{

// The module's reasons are bare sentences; the prefix makes them read like the tool's other
// messages.
CliFailure writeFailure(const QString &reason)
{
    return {ExitWriteFailed, u"mosaigram-cli: "_s + reason};
}

} // namespace

std::optional<PictureRequest> readPictureRequest(const CliOptions &options)
{
    if (!options.isSet(CliOption::Png)) {
        // Without --png these options would do nothing, so they are refused rather than ignored.
        if (options.anySet({CliOption::Scale, CliOption::Transparent}))
            throw usageError(u"--scale and --transparent go with --png"_s);
        return std::nullopt;
    }
    PictureRequest request;
    request.path = options.value(CliOption::Png);
    if (request.path.isEmpty())
        throw usageError(u"--png: give a file name, or - for standard output"_s);
    // Unset, the scale stays 1; wholeNumber bounds it to MinScale..MaxScale, which the module
    // asserts equal to the renderer's.
    if (options.isSet(CliOption::Scale))
        request.scale = static_cast<int>(options.wholeNumber(CliOption::Scale, PictureJob::MinScale,
                                                             PictureJob::MaxScale, u"a scale"_s));
    request.transparent = options.isSet(CliOption::Transparent);
    return request;
}

void writePicture(const Generation &generation, const PictureRequest &request,
                  StoredWhenAsked &stored)
{
    PictureJob job;
    job.grid = generation.grid;
    job.background = generation.background;
    job.foreground = generation.foreground;
    job.scale = request.scale;
    job.transparent = request.transparent;
    // Only an opaque picture reads the store, so a transparent one never loads StoredOptions on
    // its account.
    if (!request.transparent)
        job.colour = stored().previewColour();
    // Loaded only now: a run that prints text never loads Qt Gui.
    const GuiModule &module = guiModule();

    // "-" as the path means standard output.
    if (request.path == PictureRequest::StandardOutput) {
        const EncodedPicture picture = module.encodePicture(job);
        if (!picture.error.isEmpty())
            throw writeFailure(picture.error);
        // The whole PNG is made before the first byte goes out, so a failure leaves standard
        // output empty rather than holding half a picture.
        writeStandardOutputBytes(picture.png);
        return;
    }
    const QString error = module.writePicture(job, request.path);
    if (!error.isEmpty())
        throw writeFailure(error);
}
