#include "guimoduleloader.h"

#include "failure.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace
{

// The loader's reasons may span lines (the dynamic linker's own text); the tool's are one line.
QString oneLine(QString reason)
{
    reason.replace(u'\n', u' ');
    reason.replace(u'\r', u' ');
    return reason.trimmed();
}

CliFailure moduleFailure(const QString &path, const QString &reason)
{
    return {ExitRefused,
            u"mosaigram-cli: cannot load the module %1: %2"_s.arg(path, oneLine(reason))};
}

const GuiModule &loadGuiModule()
{
    const QString path = guiModulePath();
    if (!QFileInfo(path).isFile())
        throw moduleFailure(path, u"no such file"_s);
    // Never unloaded: the module's code runs until the end of the run.
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    if (!instance)
        throw moduleFailure(path, loader.errorString());
    const GuiModule *module = qobject_cast<GuiModule *>(instance);
    if (!module)
        throw moduleFailure(path, u"it is not a module of this version of the tool"_s);
    return *module;
}

} // namespace

QString guiModulePath()
{
    // The program's own file, known before the run has an application: the module makes the
    // application of a run that letters with a font.
    const QString programFolder = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    return QDir::cleanPath(programFolder + QStringLiteral("/" MOSAIGRAM_GUI_MODULE_FROM_PROGRAM));
}

const GuiModule &guiModule()
{
    // A failed load is tried again at the next call; a run asks once.
    static const GuiModule *module = nullptr;
    if (!module)
        module = &loadGuiModule();
    return *module;
}
