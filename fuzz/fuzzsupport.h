#pragma once

// What every fuzz target shares: reading the fuzzer's bytes as typed values, a check that ends
// the run with a message when an invariant breaks, and a scratch settings folder.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// Like Q_ASSERT, but live in every build and with the value's text: libFuzzer keeps the input
// that made it fail as a reproducer.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzCheckFailed(#condition, __FILE__, __LINE__);                                       \
    } while (false)

[[noreturn]] inline void fuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

// The fuzzer's bytes read front to back as the values a target needs. Once they run out,
// every read gives zero or an empty text, so each input makes a complete run.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_position < m_size ? m_data[m_position++] : 0; }
    bool flag() { return (byte() & 1) != 0; }

    // A 16-bit number, low byte first.
    uint16_t word()
    {
        const uint16_t low = byte();
        return static_cast<uint16_t>(low | byte() << 8);
    }

    // One of the values, chosen by the next byte.
    template <typename T, size_t N> const T &pick(const T (&values)[N])
    {
        return values[byte() % N];
    }

    // Up to the given number of UTF-16 code units, two bytes each, low byte first: every unit
    // is taken as it comes, lone surrogates and all.
    QString utf16(size_t maxUnits = std::numeric_limits<size_t>::max())
    {
        QString text;
        while (m_size - m_position >= 2 && static_cast<size_t>(text.size()) < maxUnits)
            text += QChar(word());
        return text;
    }

    // Bytes up to (not including) the next NUL or the end.
    QByteArray untilNul()
    {
        const size_t start = m_position;
        while (m_position < m_size && m_data[m_position] != 0)
            ++m_position;
        QByteArray bytes(reinterpret_cast<const char *>(m_data + start),
                         static_cast<qsizetype>(m_position - start));
        if (m_position < m_size)
            ++m_position; // the NUL itself
        return bytes;
    }

    // Everything not read yet.
    QByteArray rest()
    {
        QByteArray bytes(reinterpret_cast<const char *>(m_data + m_position),
                         static_cast<qsizetype>(m_size - m_position));
        m_position = m_size;
        return bytes;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

// A layout option as the store may hand it over: the values that mean something, and the odd
// ones a hand-edited file gives (5, -1, NaN, infinity).
inline double fuzzLayoutValue(FuzzInput &input)
{
    static const double values[] = {0,
                                    1,
                                    5,
                                    -1,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    0.5,
                                    2,
                                    -0.0,
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min()};
    return input.pick(values);
}

// Points XDG_CONFIG_HOME at a new empty folder for the rest of the run, so that no target ever
// reads or writes the user's settings, whoever starts it. The folder goes when the process ends
// normally. Returns its path.
inline QString useScratchConfigFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/mosaigram-fuzz-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a scratch settings folder\n");
        std::abort();
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    return folder.path();
}
