#include "settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace
{

// The name among candidates that equals the wanted one without regard to case, preferring an
// exact match; empty when there is none.
QString findName(const QStringList &candidates, const QString &wanted)
{
    if (candidates.contains(wanted))
        return wanted;
    for (const QString &name : candidates) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

QStringList namesLike(const QStringList &candidates, const QString &wanted)
{
    QStringList result;
    for (const QString &name : candidates) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            result << name;
    }
    return result;
}

// The application's folder keeps the spelling it was first created with.
QString applicationFolderName(const QDir &configDir, const QString &application)
{
    const QStringList folders = configDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QString existing = findName(folders, application);
    return existing.isEmpty() ? application : existing;
}

} // namespace

QString settingsFilePath(const QString &application)
{
    const QDir configDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString folder = applicationFolderName(configDir, application);
    const QDir appDir(configDir.filePath(folder));
    if (appDir.exists()) {
        const QStringList files = appDir.entryList({QStringLiteral("*")}, QDir::Files);
        const QString existing = findName(files, application + QStringLiteral(".ini"));
        if (!existing.isEmpty())
            return appDir.filePath(existing);
    }
    return appDir.filePath(application + QStringLiteral(".ini"));
}

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    const QString path = settingsFilePath(application);
    if (!QFileInfo::exists(path))
        return defaultValue;
    QSettings settings(path, QSettings::IniFormat);
    const QString group = findName(settings.childGroups(), section);
    if (group.isEmpty())
        return defaultValue;
    settings.beginGroup(group);
    const QString storedKey = findName(settings.childKeys(), key);
    if (storedKey.isEmpty())
        return defaultValue;
    // A value typed by hand with commas reads back as a list; join it again (blanks around the
    // commas are lost, which no stored number minds).
    const QVariant stored = settings.value(storedKey);
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(u',');
    return stored.toString();
}

bool SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    QSettings settings(settingsFilePath(application), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QString existingGroup = findName(settings.childGroups(), section);
    settings.beginGroup(existingGroup.isEmpty() ? section : existingGroup);

    // Keep the first spelling the file has; drop any others that differ only in case.
    const QStringList sameKeys = namesLike(settings.childKeys(), key);
    const QString storedKey = findName(sameKeys, key);
    for (const QString &other : sameKeys) {
        if (other != storedKey)
            settings.remove(other);
    }
    settings.setValue(storedKey.isEmpty() ? key : storedKey, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString settingsWriteProblem(const QString &application)
{
    const QString path = settingsFilePath(application);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("The folder %1 cannot be created").arg(info.absolutePath());

    QByteArray contents;
    if (info.isFile()) {
        QFile current(path);
        if (!current.open(QIODevice::ReadOnly))
            return current.errorString();
        contents = current.readAll();
    }
    // The same steps as a save: a new file beside the old one, written, then put in its place.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    if (contents.isEmpty())
        return {}; // nothing to write back; the unfinished new file is dropped
    if (probe.write(contents) != contents.size() || !probe.commit())
        return probe.errorString();
    return {};
}
