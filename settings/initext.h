#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text of one INI settings file, read by the rules of Qt's INI format (so every file the
// program has written reads as before) and edited in place: a save rewrites only the values it
// changes, and every other byte stays: comments, blank lines, unknown keys and sections, and
// lines the format cannot read.
//
// Section and key names compare without regard to case. When a file holds a name in several
// spellings, the exact spelling wins, otherwise the first spelling in the file's order. A
// section that appears several times under one spelling is one section; a key that appears
// several times in it reads its last value.
class IniText
{
public:
    struct Change {
        QString section;
        QString key;
        QString value;
    };

    explicit IniText(QByteArray bytes = {});

    const QByteArray &bytes() const { return m_bytes; }

    // The text stored under the name, or nothing when the file holds no such value.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Stores each value under its name: the value of the key that value() reads is rewritten in
    // its place, other spellings and repeats of that key in the section are dropped, and a
    // missing key joins the end of its section (a missing section the end of the file).
    void apply(const QList<Change> &changes);

private:
    // One logical line that names a value: key and value as byte ranges of the text.
    struct Entry {
        int section = 0; // index into m_sections
        qsizetype lineStart = 0;
        qsizetype keyEnd = 0; // the '='; the key is lineStart..keyEnd less blanks
        qsizetype lineEnd = 0;
    };
    struct Header {
        int section = 0;
        qsizetype lineStart = 0;
        qsizetype lineEnd = 0;
    };

    void parse();
    int sectionIndex(const QString &section) const;
    QString keyName(const Entry &entry) const;
    // Entries of the section whose key equals the name without regard to case.
    QList<qsizetype> entriesNamed(int section, const QString &key) const;
    // The entry value() reads among them, or -1.
    qsizetype chosenEntry(const QList<qsizetype> &candidates, const QString &key) const;
    qsizetype physicalLineEnd(qsizetype lineEnd) const;
    QByteArray lineBreak() const;

    QByteArray m_bytes;
    QStringList m_sections; // each spelling once, in the order of the file; "" before any header
    QList<Entry> m_entries;
    QList<Header> m_headers;
    bool m_quoteOpenAtEnd = false;
    bool m_escapeOpenAtEnd = false;
    bool m_continuedAtEnd = false;
};
