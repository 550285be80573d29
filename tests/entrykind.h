#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// What sits at the path itself, without following a link: 'l' link, 'p' FIFO, 'd' folder,
// 'c' character device, 's' socket, '-' regular file, 'o' anything else, '?' nothing.
inline char entryKind(const QString &path)
{
    struct stat status {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return '?';
    if (S_ISLNK(status.st_mode))
        return 'l';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISDIR(status.st_mode))
        return 'd';
    if (S_ISCHR(status.st_mode))
        return 'c';
    if (S_ISSOCK(status.st_mode))
        return 's';
    return S_ISREG(status.st_mode) ? '-' : 'o';
}
