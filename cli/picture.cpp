#include "picture.h"

#include "cliparser.h"
#include "generation.h"
#include "guimoduleloader.h"
#include "textio.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

const QString Png = u"png"_s;
const QString Scale = u"scale"_s;
const QString Transparent = u"transparent"_s;

CliFailure writeFailure(const QString &reason)
{
    return {ExitWriteFailed, u"mosaigram-cli: "_s + reason};
}

int scaleArgument(const QString &value)
{
    bool ok = false;
    const int scale = value.toInt(&ok);
    // Digits only: toInt() would also take a sign or blanks.
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!ok || !digits || scale < PictureJob::MinScale || scale > PictureJob::MaxScale)
        throw usageError(u"--scale: %1 is not a scale from 1 to 8"_s.arg(quoted(value)));
    return scale;
}

} // namespace

QList<QCommandLineOption> pictureOptions()
{
    return {
        {Png,
         u"Write the Mosaigram as a PNG picture to FILE (- for standard output) instead of "
         "printing it."_s,
         u"FILE"_s},
        {Scale, u"With --png: enlarge the picture N times, 1 to 8 (default 1)."_s, u"N"_s},
        {Transparent, u"With --png: a transparent background instead of the preview colour."_s},
    };
}

std::optional<PictureRequest> readPictureRequest(const QCommandLineParser &parser)
{
    if (!parser.isSet(Png)) {
        if (parser.isSet(Scale) || parser.isSet(Transparent))
            throw usageError(u"--scale and --transparent go with --png"_s);
        return std::nullopt;
    }
    if (parser.isSet(u"grid"_s) || parser.isSet(u"json"_s))
        throw usageError(u"--png cannot be combined with --grid or --json"_s);

    PictureRequest request;
    request.path = parser.value(Png);
    if (request.path.isEmpty())
        throw usageError(u"--png: give a file name, or - for standard output"_s);
    if (parser.isSet(Scale))
        request.scale = scaleArgument(parser.value(Scale));
    request.transparent = parser.isSet(Transparent);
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
    if (!request.transparent)
        job.colour = stored().previewColour();
    // Loaded only now: a run that prints text never loads Qt Gui.
    const GuiModule &module = guiModule();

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
