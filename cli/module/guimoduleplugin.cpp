// mosaigram-cli's Qt Gui module: the pictures drawn with the renderer the desktop program
// uses, and written with its PNG writer.
#include "colour.h"
#include "guimodule.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"

#include <QObject>

static_assert(PictureJob::MinScale == RenderOptions::MinScale &&
              PictureJob::MaxScale == RenderOptions::MaxScale);

namespace
{

RenderedPicture render(const PictureJob &job)
{
    RenderOptions options;
    options.scale = job.scale;
    options.transparent = job.transparent;
    if (!job.transparent)
        options.background = colourFromValue(job.colour);
    return renderMosaigram(job.grid, job.background, job.foreground, options);
}

} // namespace

class GuiModulePlugin : public QObject, public GuiModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GuiModule_iid)
    Q_INTERFACES(GuiModule)

public:
    QString writePicture(const PictureJob &job, const QString &path) const override
    {
        const RenderedPicture picture = render(job);
        if (!picture.ok())
            return picture.error;
        return writePng(picture.image, path);
    }

    EncodedPicture encodePicture(const PictureJob &job) const override
    {
        const RenderedPicture picture = render(job);
        if (!picture.ok())
            return {{}, picture.error};
        QByteArray png = encodePng(picture.image);
        if (png.isEmpty())
            return {{}, QStringLiteral("Cannot encode the picture as PNG.")};
        return {png, {}};
    }
};

#include "guimoduleplugin.moc"
