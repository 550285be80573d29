#include "textio.h"

#include "failure.h"
#include "refusals.h"
#include "translator.h"

#include <QStringDecoder>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// The longest input that can still make a text: every character at most four UTF-8 bytes,
// and the final line break that is dropped.
constexpr qsizetype MaxInputBytes = 4 * MaxTextLength + 2;

QString decodeUtf8(QByteArrayView bytes, const QString &source)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw usageError(u"%1 is not valid UTF-8"_s.arg(source));
    return text;
}

QString systemError(int error)
{
    return qt_error_string(error);
}

// Waits until a descriptor set not to block is ready again.
void waitFor(int fd, short events)
{
    pollfd ready{fd, events, 0};
    ::poll(&ready, 1, -1);
}

// Every byte, or false with errno set.
bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written >= 0) {
            done += written;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(fd, POLLOUT);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

CliFailure writeFailure(int error)
{
    return {ExitWriteFailed,
            u"mosaigram-cli: cannot write standard output: %1"_s.arg(systemError(error))};
}

} // namespace

void holdStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Open the other way round, so every use of the stand-in fails (EBADF).
        const int standIn = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (standIn != -1 && standIn != fd) {
            ::dup2(standIn, fd);
            ::close(standIn);
        }
    }
}

QStringList argumentsFromArgv(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeUtf8(argv[i], u"an argument"_s);
    return arguments;
}

QString readStandardInput()
{
    // One byte more than the bound tells a long input from one that just fits.
    QByteArray bytes(MaxInputBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got =
            ::read(STDIN_FILENO, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (got > 0) {
            size += got;
        } else if (got == 0) {
            break;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(STDIN_FILENO, POLLIN);
        } else if (errno != EINTR) {
            throw usageError(u"cannot read standard input: %1"_s.arg(systemError(errno)));
        }
    }
    if (size > MaxInputBytes)
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::TooLong)};
    bytes.truncate(size);

    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return decodeUtf8(bytes, u"standard input"_s);
}

void writeStandardOutput(const QString &text)
{
    writeStandardOutputBytes(text.toUtf8());
}

void writeStandardOutputBytes(QByteArrayView bytes)
{
    if (!writeAll(STDOUT_FILENO, bytes))
        throw writeFailure(errno);
}

void closeStandardOutput()
{
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        throw writeFailure(errno);
}

void writeStandardError(const QString &text)
{
    writeAll(STDERR_FILENO, text.toUtf8());
}
