#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text of one INI settings file, read by the rules of Qt's INI format (so every file the
// program has written reads as before) and edited in place: a save rewrites only the values it
// changes, and every other byte stays: comments, blank lines, unknown keys and sections, and
// lines the format cannot read.
//
// Section and key names compare without regard to case. A key is looked up in the exact spelling
// of its section first, then in the section's other spellings in the file's order. Within one
// spelling of a section, when it holds the key in several spellings, the exact spelling wins,
// otherwise the first in the file; a key that appears several times under one spelling reads
// its last value. A section that appears several times under one spelling is one section.
//
// Reading and editing take time in proportion to the file's size: a section's spellings are found
// through a hash table of folded names, and a key by the hash of its folded name that each line
// keeps; both keep the file's order for the rules above.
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
    // its place, other spellings and repeats of that key in that spelling of the section are
    // dropped, and a missing key joins the end of the exact spelling of its section when the
    // file has it, otherwise of the first spelling (a missing section the end of the file).
    void apply(const QList<Change> &changes);

private:
    // One logical line that names a value: key and value as byte ranges of the text.
    struct Entry {
        int section = 0; // index into m_sections
        qsizetype lineStart = 0;
        qsizetype keyEnd = 0; // the '='; the key is lineStart..keyEnd less blanks
        qsizetype lineEnd = 0;
        quint64 nameHash = 0; // of the key's name, case folded
        qsizetype nextInSection = -1;
    };
    // One spelling of a section.
    struct Section {
        QString name;
        qsizetype headerEnd = -1;  // the end of its first header line, or -1
        qsizetype firstEntry = -1; // its values, in the file's order, through nextInSection
        qsizetype lastEntry = -1;
        qsizetype nextNamed = -1; // the next spelling whose name has the same hash
    };
    // The first and last of a list linked through the items themselves.
    struct Chain {
        qsizetype first = -1;
        qsizetype last = -1;
    };

    void parse();
    int sectionSpelling(const QString &name);
    // The spellings of the section in the order keys are looked up: the exact one first (when
    // the file has it), then the others in the file's order.
    QList<int> spellingsOf(const QString &section) const;
    QString entryKey(const Entry &entry) const;
    // Entries of one spelling of a section whose key equals the name without regard to case,
    // found by the hash of the folded name each entry keeps.
    QList<qsizetype> entriesNamed(int section, const QString &key) const;
    // The entry value() reads among them, or -1.
    qsizetype chosenEntry(const QList<qsizetype> &candidates, const QString &key) const;
    qsizetype physicalLineEnd(qsizetype lineEnd) const;
    QByteArray lineBreak() const;

    QByteArray m_bytes;
    QList<Section> m_sections; // each spelling once, in the order of the file; "" first
    // The spellings of each section name, in the file's order, keyed by the folded name's hash.
    QHash<quint64, Chain> m_sectionsByName;
    QList<Entry> m_entries;
    bool m_quoteOpenAtEnd = false;
    bool m_escapeOpenAtEnd = false;
    bool m_continuedAtEnd = false;
};
