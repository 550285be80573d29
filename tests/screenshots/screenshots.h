#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Each shots_*.cpp registers the scenes of one window; the program runs them all and saves
// one PNG per picture into the output folder.
class ShotContext
{
public:
    explicit ShotContext(QString outputDir) : m_outputDir(std::move(outputDir)) {}

    // Grabs a widget (a whole window) as it is drawn now and saves it as <name>.png.
    void save(QWidget &widget, const QString &name);
    void saveImage(const QImage &image, const QString &name);
    const QString &outputDir() const { return m_outputDir; }

private:
    QString m_outputDir;
};

using Scene = std::function<void(ShotContext &)>;

// Registers a scene at start-up: `static const bool registered = registerScene("main", fn);`
bool registerScene(const char *name, Scene scene);
