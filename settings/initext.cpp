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

bool isValueBlank(QChar c)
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
        while (end > m_keepFrom && isValueBlank(m_value.text[end - 1]))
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

// How many arguments Qt's reader finds in a typed value such as "@Rect(1 2 3 4)": it counts an
// argument at every blank and at every ')', even one before the last.
qsizetype typedArguments(QStringView value, qsizetype open)
{
    const QStringView inside = value.sliced(open + 1);
    return inside.count(u' ') + inside.count(u')');
}

// The text of a single stored value, as Qt's reader gives it. A leading '@' marks a typed value:
// "@String(...)" and "@ByteArray(...)" hold text, the others (which this program never writes)
// read as no text, and "@@" stands for a plain '@'. A typed value Qt cannot read as its type
// (a rectangle of three numbers) stays the text it is.
QString plainText(const QString &value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.endsWith(u')')) {
        if (value.startsWith(u"@ByteArray("_s))
            return QString::fromUtf8(QStringView(value).sliced(11).chopped(1).toLatin1());
        if (value.startsWith(u"@String("_s))
            return value.sliced(8).chopped(1);
        if (value.startsWith(u"@Variant("_s) || value.startsWith(u"@DateTime("_s) ||
            value == u"@Invalid()"_s)
            return {};
        if ((value.startsWith(u"@Rect("_s) && typedArguments(value, 5) == 4) ||
            (value.startsWith(u"@Size("_s) && typedArguments(value, 5) == 2) ||
            (value.startsWith(u"@Point("_s) && typedArguments(value, 6) == 2))
            return {};
    }
    return value.startsWith(u"@@"_s) ? value.sliced(1) : value;
}

// A list reads as its items joined by commas (blanks around them are lost, which no stored
// number minds); a list with a typed item reads as no text.
QString valueText(const StoredValue &value)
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

// Names compare as QString::compare(Qt::CaseInsensitive) compares them: code point by code
// point, each case folded. Their hash is taken over the folded code points, so that a name is
// found without building a folded copy of every name in the file.
class FoldedHash
{
public:
    // A code point already folded.
    void add(char32_t folded)
    {
        m_hash ^= folded;
        m_hash *= 1099511628211ULL; // FNV-1a
    }
    quint64 value() const { return m_hash; }

private:
    quint64 m_hash = 14695981039346656037ULL;
};

quint64 foldedHash(QStringView name)
{
    FoldedHash hash;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        hash.add(QChar::toCaseFolded(c));
    }
    return hash.value();
}

// Most names are plain ASCII, and read as they stand without decoding.
bool isPlainName(QByteArrayView raw)
{
    return std::all_of(raw.begin(), raw.end(), [](char c) {
        return static_cast<uchar>(c) < 0x80 && c != '%' && c != '\\';
    });
}

quint64 rawNameHash(QByteArrayView raw)
{
    if (!isPlainName(raw))
        return foldedHash(unescapedName(raw));
    FoldedHash hash;
    for (const char c : raw)
        hash.add(static_cast<uchar>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    return hash.value();
}

bool keyMatches(QByteArrayView raw, const QString &name)
{
    return isPlainName(raw) ? name.compare(QLatin1StringView(raw), Qt::CaseInsensitive) == 0
                            : unescapedName(raw).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

IniText::IniText(QByteArray bytes) : m_bytes(std::move(bytes))
{
    parse();
}

// The index of a spelling of a section, made when the file first names it.
int IniText::sectionSpelling(const QString &name)
{
    const quint64 hash = foldedHash(name);
    Chain &spellings = m_sectionsByName[hash];
    for (qsizetype i = spellings.first; i >= 0; i = m_sections[i].nextNamed) {
        if (m_sections[i].name == name)
            return static_cast<int>(i);
    }
    const int index = static_cast<int>(m_sections.size());
    m_sections.append({name});
    if (spellings.last >= 0)
        m_sections[spellings.last].nextNamed = index;
    else
        spellings.first = index;
    spellings.last = index;
    return index;
}

void IniText::parse()
{
    m_sections.clear();
    m_sectionsByName.clear();
    m_entries.clear();
    // Every header may name a new section.
    m_sectionsByName.reserve(m_bytes.count('[') + 1);
    sectionSpelling(QString()); // the values before any header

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
            section = sectionSpelling(
                sectionName(text.first(close < 0 ? text.size() : close).sliced(1).trimmed()));
            if (m_sections[section].headerEnd < 0)
                m_sections[section].headerEnd = line.end;
        } else if (line.equals >= 0) {
            const qsizetype index = m_entries.size();
            const QByteArrayView key = data.sliced(line.start, line.equals - line.start).trimmed();
            m_entries.append({section, line.start, line.equals, line.end, rawNameHash(key)});
            Section &owner = m_sections[section];
            if (owner.lastEntry >= 0)
                m_entries[owner.lastEntry].nextInSection = index;
            else
                owner.firstEntry = index;
            owner.lastEntry = index;
        }
        // Any other line is kept as it is and means nothing.
    }
}

QList<int> IniText::spellingsOf(const QString &section) const
{
    // A spelling is in the file once it has a header or a value: "" may have neither.
    const auto inFile = [this](qsizetype index) {
        return m_sections[index].headerEnd >= 0 || m_sections[index].lastEntry >= 0;
    };
    QList<int> spellings;
    const Chain chain = m_sectionsByName.value(foldedHash(section));
    for (qsizetype i = chain.first; i >= 0; i = m_sections[i].nextNamed) {
        if (!inFile(i))
            continue;
        if (m_sections[i].name == section)
            spellings.prepend(static_cast<int>(i));
        else if (m_sections[i].name.compare(section, Qt::CaseInsensitive) == 0)
            spellings.append(static_cast<int>(i));
    }
    return spellings;
}

QString IniText::entryKey(const Entry &entry) const
{
    const QByteArrayView raw =
        QByteArrayView(m_bytes).sliced(entry.lineStart, entry.keyEnd - entry.lineStart).trimmed();
    return unescapedName(raw);
}

QList<qsizetype> IniText::entriesNamed(int section, const QString &key) const
{
    QList<qsizetype> named;
    const quint64 hash = foldedHash(key);
    for (qsizetype i = m_sections[section].firstEntry; i >= 0; i = m_entries[i].nextInSection) {
        const Entry &entry = m_entries[i];
        if (entry.nameHash != hash)
            continue;
        const QByteArrayView raw = QByteArrayView(m_bytes)
                                       .sliced(entry.lineStart, entry.keyEnd - entry.lineStart)
                                       .trimmed();
        // Two names may share a hash.
        if (keyMatches(raw, key))
            named.append(i);
    }
    return named;
}

qsizetype IniText::chosenEntry(const QList<qsizetype> &candidates, const QString &key) const
{
    if (candidates.isEmpty())
        return -1;
    QString spelling = entryKey(m_entries[candidates.first()]);
    for (qsizetype i : candidates) {
        if (entryKey(m_entries[i]) == key) {
            spelling = key;
            break;
        }
    }
    // The last value under that spelling counts.
    for (auto i = candidates.crbegin(); i != candidates.crend(); ++i) {
        if (entryKey(m_entries[*i]) == spelling)
            return *i;
    }
    return -1;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    for (const int spelling : spellingsOf(section)) {
        const qsizetype chosen = chosenEntry(entriesNamed(spelling, key), key);
        if (chosen < 0)
            continue;
        const Entry &entry = m_entries[chosen];
        const QByteArrayView raw =
            QByteArrayView(m_bytes).sliced(entry.keyEnd + 1, entry.lineEnd - entry.keyEnd - 1);
        return valueText(ValueReader(raw).read());
    }
    return std::nullopt;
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
        const QList<int> spellings = spellingsOf(change.section);

        // The value that value() reads is replaced where it stands; other spellings and repeats
        // of the key in that spelling of the section are dropped.
        bool replaced = false;
        for (const int spelling : spellings) {
            const QList<qsizetype> named = entriesNamed(spelling, change.key);
            const qsizetype chosen = chosenEntry(named, change.key);
            if (chosen < 0)
                continue;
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
            replaced = true;
            break;
        }
        if (replaced)
            continue;

        if (spellings.isEmpty()) {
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

        // A new key joins the exact spelling of its section, otherwise the first: after its
        // last value, or after its header.
        const Section &section = m_sections[spellings.first()];
        const qsizetype after =
            section.lastEntry >= 0 ? m_entries[section.lastEntry].lineEnd : section.headerEnd;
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
    // Set once an edit has replaced or dropped the file's last line: what ends the text then is
    // written here, and is closed.
    bool lastLineEdited = false;
    // Whatever is added at the end starts on a line of its own, after the file's last line is
    // closed: a quote still open or a backslash at the very end would take it into that line.
    const auto endLastLine = [&] {
        if (ended || result.isEmpty())
            return;
        ended = true;
        if (lastLineEdited) {
            if (!endsWithLineBreak(result))
                result += eol;
            return;
        }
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
        if (!edit.newLine && edit.to == m_bytes.size())
            lastLineEdited = true;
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
