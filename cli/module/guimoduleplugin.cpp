// mosaigram-cli's Qt Gui module: the pictures drawn with the renderer the desktop program
// uses, and written with its PNG writer; the text lettered with a font by the lettering
// library the desktop program uses.
#include "colour.h"
#include "guimodule.h"
#include "lettering.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"

#include <QGuiApplication>
#include <QObject>

#include <cstdio>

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

// The tool speaks on standard error only through its own one-line reasons: Qt's own notes
// (an unset XDG_RUNTIME_DIR, fontconfig's remarks) would break that.
void dropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

bool hasFontDatabase()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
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

    std::unique_ptr<QCoreApplication> makeFontApplication(int &argc, char **argv) const override
    {
        // The offscreen platform, whatever the environment names: the tool never shows a
        // window, and needs no display to letter.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(dropQtNotes);
        return std::make_unique<QGuiApplication>(argc, argv);
    }

    FontLettering letterWithFont(const QString &text, const FontRequest &font,
                                 const LayoutOptions &layout, MessageGrid &grid) const override
    {
        if (!hasFontDatabase())
            return {FontLettering::Outcome::NoFontDatabase, {}, {}};
        const LetteringFont lettering = LetteringFont::open({font.family, font.file, font.rows});
        if (!lettering.isValid())
            return {FontLettering::Outcome::FontUnusable, lettering.error(), {}};
        const LetteringResult result = lettering.letter(text, layout, grid);
        if (!result.drawn()) {
            if (result.outcome == LetteringOutcome::GridTooLarge)
                return {FontLettering::Outcome::GridTooLarge, result.tooLargeMessage(), {}};
            return {FontLettering::Outcome::TextTooLong, {}, {}};
        }
        const LetteringChoice &used = lettering.choice();
        return {FontLettering::Outcome::Drawn,
                {},
                {used.file.isEmpty() ? used.family : QString(), used.file, used.rows}};
    }

    std::optional<QStringList> fontFamilies() const override
    {
        if (!hasFontDatabase())
            return std::nullopt;
        return installedFontFamilies();
    }
};

#include "guimoduleplugin.moc"
