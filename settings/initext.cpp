#include "initext.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: it may run over several lines of the file inside quotes or after a
// backslash. equals is the first '=' outside quotes, or -1.
struct LogicalLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    // Only at the end of the text: the line is still inside quotes, or a backslash at its end
    // would take the next character with it (or has continued it over a line break).
    bool quoteOpen = false;
    bool escapeOpen = false;
    // A backslash and a line break end the text: the next line would join this one.
    bool continuedAtEnd = false;
};

// The next logical line from pos. Blank lines and comment lines (';' first) are skipped; a line
// ends at a line break or a ';' outside quotes (the rest of that line is a comment); a
// backslash takes the next character with it, so a backslash before a line break continues
// the line. False at the end of the text.
bool nextLine(QByteArrayView data, qsizetype &pos, LogicalLine &line)
{
    const qsizetype n = data.size();
    qsizetype i = pos;
    for (;;) {
        while (i < n && isLineSpace(data[i]))
            ++i;
        if (i == n || data[i] != ';')
            break;
        while (i < n && data[i] != '\n' && data[i] != '\r')
            ++i;
    }

    line = {i, i, -1};
    bool inQuotes = false;
    while (i < n) {
        const char c = data[i];
        if (!inQuotes && (c == '\n' || c == '\r' || c == ';'))
            break;
        ++i;
        line.escapeOpen = false;
        line.continuedAtEnd = false;
        if (c == '=' && !inQuotes && line.equals < 0) {
            line.equals = i - 1;
        } else if (c == '\\') {
            line.escapeOpen = i == n;
            if (i == n)
                break;
            const char escaped = data[i++];
            // CR LF and LF CR after a backslash are one line break.
            if (i < n &&
                ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                ++i;
            // A line continued at the very end would take in whatever comes next.
            line.continuedAtEnd = i == n && (escaped == '\n' || escaped == '\r');
        } else if (c == '"') {
            inQuotes = !inQuotes;
        }
    }
    line.quoteOpen = inQuotes;
    line.end = i;
    pos = i;
    return line.end > line.start;
}

// A section or key name as the file writes it: UTF-8, '\' for '/', and %XX or %UXXXX for the
// characters that are not ASCII letters, digits, '_', '-' or '.'.
QString unescapedName(QByteArrayView raw)
{
    const QString decoded = QString::fromUtf8(raw);
    QString name;
    name.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < decoded.size()) {
            const bool wide = decoded[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= decoded.size()) {
                bool ok = false;
                const ushort code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
                if (ok) {
                    name += QChar(code);
                    i = first + digits;
                    continue;
                }
            }
        }
        name += c;
        ++i;
    }
    return name;
}

QByteArray escapedName(const QString &name)
{
    QByteArray out;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            out += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                   (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.') {
            out += static_cast<char>(u);
        } else if (u <= 0xFF) {
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QByteArray headerLine(const QString &section)
{
    if (section.isEmpty())
        return "[General]";
    if (section.compare(u"general"_s, Qt::CaseInsensitive) == 0)
        return "[%General]";
    return '[' + escapedName(section) + ']';
}

QString sectionName(QByteArrayView raw)
{
    // "[]" opens a section that no name reaches, not the General one.
    if (raw.isEmpty())
        return u"/"_s;
    if (raw.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (raw.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(raw.sliced(1));
    return unescapedName(raw);
}

// A value as the file writes it. Blanks around it do not count; "quotes" keep what they hold
// as it is; a backslash starts a C escape (\n, \x41, \101...); an unquoted comma makes a list.
struct StoredValue {
    QString text;
    QStringList list;
    bool isList = false;
};

QChar simpleEscape(char c)
{
    switch (c) {
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'v':
        return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return QLatin1Char(c);
    default:
        return {};
    }
}

class ValueReader
{
public:
    explicit ValueReader(QByteArrayView raw) : m_raw(raw) {}

    StoredValue read()
    {
        skipBlanks();
        while (m_i < m_raw.size()) {
            const char c = m_raw[m_i];
            if (c == '\\') {
                escape();
            } else if (c == '"') {
                ++m_i;
                m_quoted = true;
                m_inQuotes = !m_inQuotes;
                if (!m_inQuotes)
                    skipBlanks();
            } else if (c == ',' && !m_inQuotes) {
                chopBlanks();
                m_value.isList = true;
                m_value.list.append(m_value.text);
                m_value.text.clear();
                m_quoted = false;
                ++m_i;
                skipBlanks();
            } else {
                plainRun();
            }
        }
        chopBlanks();
        if (m_value.isList)
            m_value.list.append(m_value.text);
        return m_value;
    }

private:
    void skipBlanks()
    {
        while (m_i < m_raw.size() && (m_raw[m_i] == ' ' || m_raw[m_i] == '\t'))
            ++m_i;
        m_keepFrom = m_value.text.size();
    }

    // Trailing blanks of an unquoted item do not count, unless they were escaped.
    void chopBlanks()
    {
        if (m_quoted)
            return;
        qsizetype end = m_value.text.size();
        while (end > m_keepFrom && isBlank(m_value.text[end - 1]))
            --end;
        m_value.text.truncate(end);
    }

    void plainRun()
    {
        qsizetype j = m_i + 1;
        while (j < m_raw.size() && m_raw[j] != '\\' && m_raw[j] != '"' && m_raw[j] != ',')
            ++j;
        m_value.text += m_decoder(m_raw.sliced(m_i, j - m_i));
        m_i = j;
    }

    // A number escape runs over every digit that follows; it keeps the low 16 bits.
    void numberEscape(int base)
    {
        char16_t code = 0;
        while (m_i < m_raw.size()) {
            const char c = m_raw[m_i];
            const int digit = base == 16 ? hexValue(static_cast<uchar>(c)) : octalValue(c);
            if (digit < 0)
                break;
            code = static_cast<char16_t>(code * base + digit);
            ++m_i;
        }
        m_value.text += QChar(code);
    }

    void escape()
    {
        ++m_i;
        if (m_i < m_raw.size()) {
            const char c = m_raw[m_i++];
            if (const QChar simple = simpleEscape(c); !simple.isNull()) {
                m_value.text += simple;
            } else if (c == 'x') {
                if (m_i < m_raw.size() && hexValue(static_cast<uchar>(m_raw[m_i])) >= 0)
                    numberEscape(16);
            } else if (octalValue(c) >= 0) {
                --m_i;
                numberEscape(8);
            } else if (c == '\n' || c == '\r') {
                // A continued line: CR LF or LF CR is one break.
                if (m_i < m_raw.size() && (m_raw[m_i] == '\n' || m_raw[m_i] == '\r') &&
                    m_raw[m_i] != c)
                    ++m_i;
            }
            // Any other escaped character is dropped.
        }
        m_keepFrom = m_value.text.size();
    }

    QByteArrayView m_raw;
    qsizetype m_i = 0;
    StoredValue m_value;
    bool m_inQuotes = false;
    bool m_quoted = false;
    qsizetype m_keepFrom = 0;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// The text of a single stored value. A leading '@' marks a typed value, which this program
// never writes and reads as no text; "@@" stands for a plain '@'.
QString plainText(const QString &value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.endsWith(u')')) {
        const auto arguments = [&value](qsizetype open) {
            return QStringView(value).sliced(open + 1).chopped(1).split(u' ').size();
        };
        if (value.startsWith(u"@ByteArray("_s))
            return QString::fromUtf8(QStringView(value).sliced(11).chopped(1).toLatin1());
        if (value.startsWith(u"@Variant("_s) || value.startsWith(u"@DateTime("_s) ||
            value == u"@Invalid()"_s)
            return {};
        if ((value.startsWith(u"@Rect("_s) && arguments(5) == 4) ||
            (value.startsWith(u"@Size("_s) && arguments(5) == 2) ||
            (value.startsWith(u"@Point("_s) && arguments(6) == 2))
            return {};
    }
    return value.startsWith(u"@@"_s) ? value.sliced(1) : value;
}

// A list reads as its items joined by commas (blanks around them are lost, which no stored
// number minds); a list with a typed item reads as no text.
QString storedText(const StoredValue &value)
{
    if (!value.isList)
        return plainText(value.text);
    QStringList items = value.list;
    for (QString &item : items) {
        if (item.startsWith(u"@@"_s))
            item.remove(0, 1);
        else if (item.startsWith(u'@'))
            return {};
    }
    return items.join(u',');
}

QByteArray escapedValue(const QString &value)
{
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray out;
    out.reserve(text.size() + 2);
    bool needsQuotes = false;
    bool digitWouldJoin = false; // after \x.. or \0 a hex digit would be read as part of it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (digitWouldJoin && hexValue(c) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        digitWouldJoin = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            digitWouldJoin = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                digitWouldJoin = true;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                                  text[i + 1].isLowSurrogate();
                out += QStringView(text).sliced(i, pair ? 2 : 1).toUtf8();
                if (pair)
                    ++i;
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

bool endsWithLineBreak(QByteArrayView bytes)
{
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

} // namespace

IniText::IniText(QByteArray bytes) : m_bytes(std::move(bytes))
{
    parse();
}

void IniText::parse()
{
    m_sections = QStringList{QString()};
    m_entries.clear();
    m_headers.clear();

    const QByteArrayView data(m_bytes);
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int section = 0;
    LogicalLine line;
    m_quoteOpenAtEnd = false;
    m_escapeOpenAtEnd = false;
    m_continuedAtEnd = false;
    while (nextLine(data, pos, line)) {
        m_quoteOpenAtEnd = line.quoteOpen;
        m_escapeOpenAtEnd = line.escapeOpen;
        m_continuedAtEnd = line.continuedAtEnd;
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            // A header without its ']' names the rest of its line.
            const qsizetype close = text.indexOf(']');
            const QString name =
                sectionName(text.first(close < 0 ? text.size() : close).sliced(1).trimmed());
            const qsizetype known = m_sections.indexOf(name);
            section = static_cast<int>(known >= 0 ? known : m_sections.size());
            if (known < 0)
                m_sections.append(name);
            m_headers.append({section, line.start, line.end});
        } else if (line.equals >= 0) {
            m_entries.append({section, line.start, line.equals, line.end});
        }
        // Any other line is kept as it is and means nothing.
    }
}

// Only sections that hold a value take part, as a header alone stores nothing.
int IniText::sectionIndex(const QString &section) const
{
    QList<bool> used(m_sections.size(), false);
    for (const Entry &entry : m_entries)
        used[entry.section] = true;
    int firstLike = -1;
    for (int i = 0; i < m_sections.size(); ++i) {
        if (!used[i] || m_sections[i].compare(section, Qt::CaseInsensitive) != 0)
            continue;
        if (m_sections[i] == section)
            return i;
        // Sections are numbered in the order of the file.
        if (firstLike < 0)
            firstLike = i;
    }
    return firstLike;
}

QString IniText::keyName(const Entry &entry) const
{
    const QByteArrayView raw =
        QByteArrayView(m_bytes).sliced(entry.lineStart, entry.keyEnd - entry.lineStart).trimmed();
    return unescapedName(raw);
}

QList<qsizetype> IniText::entriesNamed(int section, const QString &key) const
{
    QList<qsizetype> named;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        if (entry.section != section)
            continue;
        const QByteArrayView raw = QByteArrayView(m_bytes)
                                       .sliced(entry.lineStart, entry.keyEnd - entry.lineStart)
                                       .trimmed();
        // Most names are plain ASCII and compare as they stand, without decoding.
        const bool plain = std::all_of(raw.begin(), raw.end(), [](char c) {
            return static_cast<uchar>(c) < 0x80 && c != '%' && c != '\\';
        });
        const bool same = plain ? key.compare(QLatin1StringView(raw), Qt::CaseInsensitive) == 0
                                : unescapedName(raw).compare(key, Qt::CaseInsensitive) == 0;
        if (same)
            named.append(i);
    }
    return named;
}

qsizetype IniText::chosenEntry(const QList<qsizetype> &candidates, const QString &key) const
{
    if (candidates.isEmpty())
        return -1;
    QString spelling = keyName(m_entries[candidates.first()]);
    for (qsizetype i : candidates) {
        if (keyName(m_entries[i]) == key) {
            spelling = key;
            break;
        }
    }
    // The last value under that spelling counts.
    for (auto i = candidates.crbegin(); i != candidates.crend(); ++i) {
        if (keyName(m_entries[*i]) == spelling)
            return *i;
    }
    return -1;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const int index = sectionIndex(section);
    if (index < 0)
        return std::nullopt;
    const qsizetype chosen = chosenEntry(entriesNamed(index, key), key);
    if (chosen < 0)
        return std::nullopt;
    const Entry &entry = m_entries[chosen];
    const QByteArrayView raw =
        QByteArrayView(m_bytes).sliced(entry.keyEnd + 1, entry.lineEnd - entry.keyEnd - 1);
    return storedText(ValueReader(raw).read());
}

// The end of the file line a logical line ends on, after its line break.
qsizetype IniText::physicalLineEnd(qsizetype lineEnd) const
{
    qsizetype i = lineEnd;
    while (i < m_bytes.size() && m_bytes[i] != '\n' && m_bytes[i] != '\r')
        ++i;
    if (i < m_bytes.size() && m_bytes[i] == '\r')
        ++i;
    if (i < m_bytes.size() && m_bytes[i] == '\n')
        ++i;
    return i;
}

// New lines take the file's own line break.
QByteArray IniText::lineBreak() const
{
    const qsizetype lf = m_bytes.indexOf('\n');
    return lf > 0 && m_bytes[lf - 1] == '\r' ? "\r\n" : "\n";
}

void IniText::apply(const QList<Change> &changes)
{
    // A later change of the same name overrides an earlier one.
    QList<Change> unique;
    QHash<QString, qsizetype> seen;
    for (const Change &change : changes) {
        const QString name = change.section.toCaseFolded() + u'\n' + change.key.toCaseFolded();
        if (const auto it = seen.constFind(name); it != seen.constEnd()) {
            unique[*it].value = change.value;
        } else {
            seen.insert(name, unique.size());
            unique.append(change);
        }
    }

    struct Edit {
        qsizetype from;
        qsizetype to;
        QByteArray text;
        bool newLine = false; // a whole line added, rather than a value replaced
    };
    QList<Edit> edits;
    QStringList newSections;
    QList<QByteArray> newSectionLines;
    const QByteArray eol = lineBreak();

    for (const Change &change : unique) {
        const QByteArray value = escapedValue(change.value);
        int section = sectionIndex(change.section);
        if (section < 0) {
            // A header that holds no value yet: the exact spelling, else the first.
            for (const Header &header : m_headers) {
                if (m_sections[header.section].compare(change.section, Qt::CaseInsensitive) == 0 &&
                    (section < 0 || m_sections[header.section] == change.section))
                    section = header.section;
            }
        }
        if (section < 0) {
            qsizetype index = -1;
            for (qsizetype i = 0; i < newSections.size(); ++i) {
                if (newSections[i].compare(change.section, Qt::CaseInsensitive) == 0)
                    index = i;
            }
            if (index < 0) {
                index = newSections.size();
                newSections.append(change.section);
                newSectionLines.append(QByteArray());
            }
            newSectionLines[index] += escapedName(change.key) + '=' + value + eol;
            continue;
        }

        const QList<qsizetype> named = entriesNamed(section, change.key);
        const qsizetype chosen = chosenEntry(named, change.key);
        if (chosen >= 0) {
            const Entry &entry = m_entries[chosen];
            edits.append({entry.keyEnd + 1, entry.lineEnd, value});
            for (qsizetype other : named) {
                if (other == chosen)
                    continue;
                qsizetype from = m_entries[other].lineStart;
                while (from > 0 && (m_bytes[from - 1] == ' ' || m_bytes[from - 1] == '\t'))
                    --from;
                edits.append({from, physicalLineEnd(m_entries[other].lineEnd), {}});
            }
            continue;
        }

        // A new key joins its section after the section's last value, or after its header.
        qsizetype after = -1;
        for (const Entry &entry : m_entries) {
            if (entry.section == section)
                after = entry.lineEnd;
        }
        if (after < 0) {
            for (const Header &header : m_headers) {
                if (header.section == section) {
                    after = header.lineEnd;
                    break;
                }
            }
        }
        const qsizetype at = physicalLineEnd(after);
        edits.append({at, at, escapedName(change.key) + '=' + value + eol, true});
    }

    // Edits never overlap; a new line goes before a line dropped at the same place.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.from < b.from || (a.from == b.from && a.to < b.to);
    });
    QByteArray result;
    result.reserve(m_bytes.size() + 64);
    qsizetype copied = 0;
    bool ended = false;
    // Whatever is added at the end starts on a line of its own, after the file's last line is
    // closed: a quote still open or a backslash at the very end would take it into that line.
    const auto endLastLine = [&] {
        if (ended || result.isEmpty())
            return;
        ended = true;
        // A continued line takes in the next one: a comment adds nothing to its value.
        if (m_continuedAtEnd && !m_quoteOpenAtEnd) {
            result += ';' + eol;
            return;
        }
        const QByteArray closing =
            QByteArray(m_escapeOpenAtEnd ? " " : "") + (m_quoteOpenAtEnd ? "\"" : "");
        if (!closing.isEmpty() || !endsWithLineBreak(result))
            result += closing + eol;
    };
    for (const Edit &edit : edits) {
        result += QByteArrayView(m_bytes).sliced(copied, edit.from - copied);
        // Only a new line: a value that ends the file is replaced where it stands.
        if (edit.newLine && edit.from == m_bytes.size())
            endLastLine();
        result += edit.text;
        copied = edit.to;
    }
    result += QByteArrayView(m_bytes).sliced(copied);

    for (qsizetype i = 0; i < newSections.size(); ++i) {
        endLastLine();
        if (!result.isEmpty())
            result += eol;
        result += headerLine(newSections[i]) + eol + newSectionLines[i];
        ended = true;
    }
    m_bytes = result;
    parse();
}
