#include "inifile.h"

#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace
{

// The value after "=": quoted text with its escapes, or plain text up to a comment.
QString valueText(QStringView text)
{
    if (!text.startsWith(u'"')) {
        const qsizetype comment = text.indexOf(u';');
        return (comment < 0 ? text : text.first(comment)).trimmed().toString();
    }
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            break; // anything after the closing quote is a comment
        if (c != u'\\' || i + 1 == text.size()) {
            value += c;
            continue;
        }
        const QChar escaped = text[++i];
        value += escaped == u'n' ? QChar(u'\n') : escaped == u'r' ? QChar(u'\r') : escaped;
    }
    return value;
}

bool isWritableSection(QStringView section)
{
    return !section.isEmpty() && section.trimmed() == section && !section.contains(u'\n') &&
           !section.contains(u'\r');
}

bool isWritableKey(QStringView key)
{
    return !key.isEmpty() && key.trimmed() == key && !key.startsWith(u';') &&
           !key.startsWith(u'#') && !key.contains(u'=') && !key.contains(u'\n') &&
           !key.contains(u'\r');
}

// A name of the map ("Section/key", where either part may hold more slashes, or a key at the
// top level) as the section header and the key of a line that read back as that name; an
// empty key when there is none.
std::pair<QString, QString> splitName(const QString &name)
{
    for (qsizetype slash = name.lastIndexOf(u'/'); slash > 0;
         slash = name.lastIndexOf(u'/', slash - 1)) {
        const QStringView section = QStringView(name).first(slash);
        const QStringView key = QStringView(name).sliced(slash + 1);
        if (isWritableSection(section) && isWritableKey(key))
            return {section.toString(), key.toString()};
    }
    return {QString(), isWritableKey(name) ? name : QString()};
}

bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace() || value.front() == u'"' ||
        value.back() == u']')
        return true;
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == u';' || c == u'"' || c == u'\\' || c == u'\n' || c == u'\r';
    });
}

QString quoted(const QString &value)
{
    QString text = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == u'"' || c == u'\\')
            text += u'\\';
        text += c == u'\n' ? QStringLiteral("\\n") : c == u'\r' ? QStringLiteral("\\r") : c;
    }
    return text + u'"';
}

} // namespace

QSettings::Format textIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readTextIni, writeTextIni);
    return format;
}

bool readTextIni(QIODevice &device, QSettings::SettingsMap &map)
{
    QString text = QString::fromUtf8(device.readAll());
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');

    QString prefix; // "Section/" or nothing at the top level
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString section = line.sliced(1, line.size() - 2).trimmed().toString();
            prefix = section.isEmpty() ? QString() : section + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue; // no key: not a setting
        const QStringView key = line.first(equals).trimmed();
        if (!key.isEmpty())
            map.insert(prefix + key.toString(), valueText(line.sliced(equals + 1).trimmed()));
    }
    return true;
}

bool writeTextIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Keys outside every section come first, before any section starts.
    QString topLevel;
    QStringList sections;
    QMap<QString, QString> sectionLines;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto [section, key] = splitName(it.key());
        if (key.isEmpty())
            continue; // no line could read back as this name
        const QString value = it.value().toString();
        const QString line = key + u'=' + (needsQuotes(value) ? quoted(value) : value) + u'\n';
        if (section.isEmpty()) {
            topLevel += line;
        } else {
            if (!sectionLines.contains(section))
                sections << section;
            sectionLines[section] += line;
        }
    }

    // A line break first keeps a key that starts with a byte order mark from losing it.
    QString text = topLevel.startsWith(u'\uFEFF') ? u'\n' + topLevel : topLevel;
    for (const QString &section : sections)
        text += u'[' + section + QStringLiteral("]\n") + sectionLines[section];
    const QByteArray bytes = text.toUtf8();
    return device.write(bytes) == bytes.size();
}
