#include "pngfile.h"

#include "quotedtext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

QString writeError(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Picture", "Cannot write %1: %2.")
        .arg(quoted(QDir::toNativeSeparators(path)), reason);
}

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Every byte, or false with errno set: a short write is followed by another, whose failure
// gives the reason (disk full, file too large...).
bool writeWhole(int fd, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written > 0) {
            done += written;
        } else if (written == 0) {
            errno = EIO;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Closes the descriptor, keeping the errno of an earlier failure.
void closeQuietly(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// A path that names one of the process's open descriptors (/dev/stdout, /dev/fd/63 as a
// process substitution gives, /proc/self/fd/1), itself or through the links that lead to it.
bool isDescriptorPath(const QString &path)
{
    static const QRegularExpression descriptor(
        u"^/(dev/(fd/[0-9]+|stdout|stderr)|proc/(self|thread-self|[0-9]+)/fd/[0-9]+)$"_s);
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < 40; ++links) {
        if (descriptor.match(current).hasMatch())
            return true;
        const QFileInfo entry(current);
        if (!entry.isSymLink())
            return false;
        const QString target = entry.symLinkTarget(); // absolute, cleaned
        if (target.isEmpty())
            return false;
        current = target;
    }
    return false;
}

// Written straight into what is there, as any tool writes into a pipe: a FIFO (waiting for its
// reader), a character device, an open descriptor. Nothing is created.
QString writeInto(const QString &path, const QByteArray &png, int flags)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | flags);
    if (fd < 0)
        return writeError(path, systemReason(errno));
    if (!writeWhole(fd, png)) {
        closeQuietly(fd);
        return writeError(path, systemReason(errno));
    }
    if (::close(fd) != 0 && errno != EINTR)
        return writeError(path, systemReason(errno));
    return {};
}

// A file with other names too (hard links) is rewritten in place, so that every name shows the
// new picture. The space it needs is set aside before its first byte is touched, so that a
// full disk or a file size limit is found while the old picture is still whole.
QString rewriteInPlace(const QString &path, const QByteArray &png)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(png.size()) > limit.rlim_cur)
        return writeError(path, systemReason(EFBIG));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return writeError(path, systemReason(errno));
    const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, png.size());
    if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        closeQuietly(fd);
        return writeError(path, systemReason(errno));
    }
    if (!writeWhole(fd, png) || ::ftruncate(fd, png.size()) != 0 || ::fdatasync(fd) != 0) {
        closeQuietly(fd);
        return writeError(path, systemReason(errno));
    }
    if (::close(fd) != 0 && errno != EINTR)
        return writeError(path, systemReason(errno));
    return {};
}

// Written under a temporary name beside the target and renamed over it once complete, so a
// failed write leaves an existing file whole and nothing else behind. The new file takes the
// old one's permissions and, when the program may give them, its owner and group.
QString replaceFile(const QString &path, const QString &target, const QByteArray &png,
                    const struct stat *existing)
{
    // A file the user may not write is not replaced behind its back, though its folder may
    // allow it.
    if (existing != nullptr && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return writeError(path, systemReason(errno));
    const QFileInfo info(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(info.absolutePath() + u"/."_s + info.fileName() + u'.' +
                                      QString::number(QRandomGenerator::global()->generate(), 36) +
                                      u".tmp"_s);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return writeError(path, systemReason(errno));

    if (existing != nullptr) {
        // Only root may give the file away; anyone may keep a group they belong to. Otherwise
        // the new file is the writer's own, as any new file is.
        [[maybe_unused]] const int owned =
            ::fchown(fd, ::geteuid() == 0 ? existing->st_uid : uid_t(-1), existing->st_gid);
        // After the owner, which may clear the set-id bits.
        ::fchmod(fd, existing->st_mode & 07777);
    }
    const bool written = writeWhole(fd, png) && ::fdatasync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    if (!written || !closed ||
        ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        const int reason = !written ? error : errno;
        ::unlink(temporary.constData());
        return writeError(path, systemReason(reason));
    }
    return {};
}

} // namespace

QString writePng(const QImage &image, const QString &path)
{
    // Encoded first, so that a failure comes from the file alone and names its true reason,
    // and nothing is touched for a picture that cannot be made.
    const QByteArray png = encodePng(image);
    if (png.isEmpty())
        return writeError(path, u"the picture cannot be encoded as PNG"_s);

    if (isDescriptorPath(path))
        return writeInto(path, png, O_APPEND);
    const QByteArray name = QFile::encodeName(path);
    struct stat target {
    };
    if (::stat(name.constData(), &target) != 0) {
        const int error = errno;
        struct stat link {
        };
        if (error == ENOENT && ::lstat(name.constData(), &link) == 0)
            return writeError(path, u"it is a symbolic link to nothing"_s);
        if (error == ENOENT)
            return replaceFile(path, path, png, nullptr);
        return writeError(path, systemReason(error));
    }
    if (S_ISREG(target.st_mode)) {
        if (target.st_nlink > 1)
            return rewriteInPlace(path, png);
        // A link to a file stays a link: the file it leads to is replaced.
        return replaceFile(path, QFileInfo(path).canonicalFilePath(), png, &target);
    }
    if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode))
        return writeInto(path, png, 0);
    if (S_ISDIR(target.st_mode))
        return writeError(path, u"it is a folder"_s);
    if (S_ISBLK(target.st_mode))
        return writeError(path, u"it is a block device"_s);
    if (S_ISSOCK(target.st_mode))
        return writeError(path, u"it is a socket"_s);
    return writeError(path, u"it is not a file"_s);
}

QByteArray encodePng(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !QImageWriter(&buffer, "png").write(image))
        return {};
    return buffer.data();
}
QString pngFileName(const QString &name)
{
    // Long enough for any text the program draws (50 characters), short enough for any folder.
    constexpr qsizetype MostCharacters = 60;
    QString stem;
    bool dashDue = false;
    for (const QChar character : name.toLower()) {
        const bool kept =
            (character >= u'a' && character <= u'z') || (character >= u'0' && character <= u'9');
        if (!kept) {
            dashDue = !stem.isEmpty();
            continue;
        }
        if (dashDue)
            stem += u'-';
        dashDue = false;
        stem += character;
    }
    stem.truncate(MostCharacters);
    while (stem.endsWith(u'-'))
        stem.chop(1);
    return (stem.isEmpty() ? u"mosaigram"_s : stem) + u".png"_s;
}
