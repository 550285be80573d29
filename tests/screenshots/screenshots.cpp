#include "screenshots.h"

#include "mosaigramversion.h"
#include "programfont.h"
#include "programstyle.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <map>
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
    return 0;
}
