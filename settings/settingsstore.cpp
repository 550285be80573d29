#include "settingsstore.h"

#include "quotedtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

std::atomic<int> fileReads{0};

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

// Whether anything at all is at the path, a broken link included.
bool entryExists(const QString &path)
{
    struct stat status {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

enum class ReadResult { Read, Missing, Failed };

// The whole of a regular file. Opening does not wait, so a FIFO or a device is refused at once
// instead of blocking; the check is made on the opened file, so nothing can be swapped in
// between.
ReadResult readRegularFile(const QString &path, QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    ++fileReads;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? ReadResult::Read : ReadResult::Failed;
}

// Where a save writes: the file itself, or the regular file a link leads to; empty when the
// path holds (or leads to) something other than a regular file, or to nothing.
std::optional<QString> writableTarget(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.isSymLink() && !entry.exists())
        return path;
    const QString target = entry.isSymLink() ? entry.canonicalFilePath() : path;
    struct stat status {
    };
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return target;
}

} // namespace

QString settingsFilePath(const QString &application)
{
    const QDir configDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString fileName = application + u".ini"_s;
    const QString exactPath = configDir.filePath(application + u'/' + fileName);
    if (entryExists(exactPath))
        return exactPath;

    // The application's folder and file keep the spelling they were first created with.
    QString folder = application;
    if (!QFileInfo(configDir.filePath(folder)).isDir()) {
        const QString existing =
            findName(configDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot), application);
        if (!existing.isEmpty())
            folder = existing;
    }
    const QDir appDir(configDir.filePath(folder));
    if (appDir.exists() && !entryExists(appDir.filePath(fileName))) {
        const QStringList files = appDir.entryList(QDir::Files | QDir::System | QDir::Hidden);
        const QString existing = findName(files, fileName);
        if (!existing.isEmpty())
            return appDir.filePath(existing);
    }
    return appDir.filePath(fileName);
}

SettingsSnapshot SettingsSnapshot::read(const QString &application)
{
    SettingsSnapshot snapshot;
    QByteArray bytes;
    // A file that cannot be read stores nothing.
    if (readRegularFile(settingsFilePath(application), bytes) == ReadResult::Read)
        snapshot.m_text = IniText(std::move(bytes));
    return snapshot;
}

QString SettingsSnapshot::value(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    return m_text.value(section, key).value_or(defaultValue);
}

bool saveSettings(const QString &application, const QList<SettingChange> &changes, QString *problem)
{
    const auto fail = [problem](const QString &reason) {
        if (problem != nullptr)
            *problem = reason;
        return false;
    };
    const QString path = settingsFilePath(application);
    const QFileInfo entry(path);
    if (!entry.isSymLink() && !QDir().mkpath(entry.absolutePath()))
        return fail(u"The folder %1 cannot be made."_s.arg(
            quoted(QDir::toNativeSeparators(entry.absolutePath()))));
    // Two programs saving at once would each write the file they read, losing the other's
    // values; the lock sits beside the path, never beside a link's target. A save waits long
    // enough for several others saving back to back.
    constexpr int LockWaitMilliseconds = 10'000;
    QLockFile lock(path + u".lock"_s);
    if (!lock.tryLock(LockWaitMilliseconds))
        return fail(u"Another program is writing the file, or its lock file cannot be made."_s);

    const std::optional<QString> target = writableTarget(path);
    if (!target)
        return fail(u"It is not a regular file."_s);
    QByteArray bytes;
    if (readRegularFile(*target, bytes) == ReadResult::Failed)
        return fail(u"It cannot be read."_s);
    IniText text(std::move(bytes));
    text.apply(changes);

    // Written beside the target and renamed over it, so a failed write leaves the old file.
    // Unbuffered, so that every short write is seen here: a buffered write cut short (a full
    // disk, a file size limit) is not reported, and commit() would then keep a truncated file.
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const QByteArray &contents = text.bytes();
    // A short write is followed by another, whose failure gives the reason.
    for (qint64 written = 0; written < contents.size();) {
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        written += count;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return SettingsSnapshot::read(application).value(section, key, defaultValue);
}

bool SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    return saveSettings(application, {{section, key, value}});
}

int settingsFileReads()
{
    return fileReads.load();
}
