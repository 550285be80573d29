#include "screenshots.h"

#include "mosaigramversion.h"
#include "programfont.h"
#include "programlanguage.h"
#include "programstyle.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace
{

std::map<std::string, Scene> &scenes()
{
    static std::map<std::string, Scene> registry;
    return registry;
}

} // namespace

bool registerScene(const char *name, Scene scene)
{
    scenes()[name] = std::move(scene);
    return true;
}

void ShotContext::save(QWidget &widget, const QString &name)
{
    // A layout can take a few rounds to settle (text wrapped at a new width asks for a new
    // height).
    for (int round = 0; round < 8; ++round)
        QApplication::processEvents();
    saveImage(widget.grab().toImage(), name);
}

void ShotContext::saveImage(const QImage &image, const QString &name)
{
    const QString path = QDir(m_outputDir).filePath(name + QStringLiteral(".png"));
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(programFont());
    const QString outputDir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outputDir);
    ShotContext context(outputDir);
    for (auto &[name, scene] : scenes())
        scene(context);

    // The windows again in each language the program speaks, each in a folder of its own; the
    // pictures and the glyph tables hold no words.
    const std::set<std::string> wordless = {"glyphs", "picture", "pictures"};
    for (const QString &language : translatedLanguages()) {
        installTranslations(QLocale(language));
        const QString folder = QDir(outputDir).filePath(language);
        QDir().mkpath(folder);
        ShotContext translated(folder);
        for (auto &[name, scene] : scenes()) {
            if (wordless.count(name) == 0)
                scene(translated);
        }
    }
    installTranslations(QLocale(QLocale::English));
    return 0;
}
