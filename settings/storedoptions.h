#pragma once

#include "settingsstore.h"
#include "sharestyle.h"
#include "translator.h"

#include <QList>
#include <QString>

#include <array>

// The program's stored options, typed. One table (storedoptions.cpp) is the one place that
// knows each option's section, key, default and the rule its stored text is read by; load,
// save, the repair of a value that breaks its rule and the Options window's messages about
// such values all go through it. A new stored option is one row there, its name in Option and
// its accessors here.
//
// load() reads the store once: one translation, one command-line run or the opening of one
// window asks load() once and then the getters. The setters take effect with save(), which
// writes every value set in one write.
class StoredOptions
{
public:
    // The sections of the settings file, in the order of the table.
    enum class Section { Options, Share, Lettering, Count };

    // Every stored option, in the order of the table's rows.
    enum class Option {
        PrevBGColour,
        DefBGEmoti,
        DefFGEmoti,
        ShowLeftSpace,
        ShowTopSpace,
        SpaceBetweenLine,
        ExtendedChars,
        ShareStyle,
        ShareChat,
        ShareCustomLimit,
        ShareCustomForeground,
        ShareCustomBackground,
        SharePictureScale,
        SharePictureTransparent,
        LetteringMode,
        LetteringFamily,
        LetteringFile,
        LetteringRows,
        Count
    };

    // How a stored text is read, and when it is usable rather than replaced by the default:
    enum class Rule {
        Number,         // the number at the start of the text; usable when it rounds (half to
                        // even) into [minimum, maximum]
        Name,           // a name one of the engine's tables knows (accepts)
        BoundedInteger, // a whole number (blanks around it allowed) in [minimum, maximum]
        FreeText,       // any text, or only those accepts takes when it is given
    };

    // One row of the table.
    struct Field {
        Option option;
        Section section;
        QString key;         // written under this spelling
        QString readKey;     // read under this one (names compare without regard to case)
        QString defaultText; // read when nothing is stored, and in place of an unusable text
        Rule rule;
        qint64 minimum = 0;
        qint64 maximum = 0;
        bool (*accepts)(const QString &text) = nullptr;
    };

    static const Field &field(Option option);
    static QString sectionName(Section section);
    // The application name the settings file is stored under, and that file's path.
    static QString application();
    static QString filePath();

    static StoredOptions load();

    // An option's text as the store holds it (its default when nothing is stored); whether it
    // keeps its row's rule; and the text the program goes by (the default in place of an
    // unusable one).
    QString rawText(Option option) const { return m_texts[index(option)]; }
    bool isUsable(Option option) const;
    QString usableText(Option option) const;
    // The options of a section whose stored text breaks its rule, in the table's order.
    QList<Option> unusableIn(Section section) const;

    // The default emoticons as stored: a position 1..20, or 0 when the stored text names none.
    int storedForeground() const;
    int storedBackground() const;
    // The default emoticons to start with: the stored ones, or the built-in ones (6 and 1)
    // where the stored text names no position.
    int defaultForeground() const;
    int defaultBackground() const;

    // The layout switches as the stored numbers, which the translator compares with 1 (or 0):
    // a stored "5" is neither on nor off.
    double showLeftSpace() const;
    double showTopSpace() const;
    double spaceBetweenLine() const;
    // Whether digits, signs and the heart are drawn too, as the stored number compared with 1.
    double extendedChars() const;
    // The four layout switches, as the translator takes them.
    LayoutOptions layoutOptions() const;

    // The preview's background colour as the stored number, which need not be a colour at all,
    double previewColourNumber() const;
    // and as the preview shows it: rounded half to even, white when it is no colour.
    qint32 previewColour() const;

    // The chat id that stands for the user's own limit, and the bounds of the picture's scale.
    static QString customChat();
    static constexpr int MinPictureScale = 1;
    static constexpr int MaxPictureScale = 8;

    // The Share window's choices, each as its default when missing or breaking its rule: a
    // style id ("codes", "emoji", "shortcodes", "custom"); a built-in chat's id or "custom"; a
    // whole number within the custom limits; a custom text customTextProblem accepts.
    ShareStyle shareStyle() const;
    QString shareChat() const;
    int shareCustomLimit() const;
    QString shareCustomForeground() const;
    QString shareCustomBackground() const;
    // The Share window's picture: a whole number from 1 to 8 (else 1); a transparent
    // background when the stored number is 1, as the other switches (else off).
    int sharePictureScale() const;
    bool sharePictureTransparent() const;

    // Lettering: block letters (the default, any text but "font") or letters from a font; the
    // font's family (empty: the default family) or its file, which wins when both are stored;
    // the height in cells, a whole number from 5 to 32 (else 16).
    enum class Lettering { Block, Font };
    static constexpr int MinLetteringRows = 5;
    static constexpr int MaxLetteringRows = 32;
    static constexpr int DefaultLetteringRows = 16;
    Lettering lettering() const;
    QString letteringFamily() const;
    QString letteringFile() const;
    int letteringRows() const;

    void setDefaultForeground(int position);
    void setDefaultBackground(int position);
    void setShowLeftSpace(bool on);
    void setShowTopSpace(bool on);
    void setSpaceBetweenLine(bool on);
    void setExtendedChars(bool on);
    void setPreviewColour(qint32 colour);
    void setShareStyle(ShareStyle style);
    void setShareChat(const QString &chat);
    void setShareCustomLimit(int limit);
    // Stored as typed, even while it breaks a rule (it then reads back as empty).
    void setShareCustomForeground(const QString &text);
    void setShareCustomBackground(const QString &text);
    void setSharePictureScale(int scale);
    void setSharePictureTransparent(bool on);
    void setLettering(Lettering lettering);
    void setLetteringFamily(const QString &family);
    void setLetteringFile(const QString &file);
    void setLetteringRows(int rows);

    // Writes every value set since load(), in the order set, in one write; false when the store
    // could not be written, with the reason in problem when one is given.
    [[nodiscard]] bool save(QString *problem = nullptr);

private:
    static size_t index(Option option) { return static_cast<size_t>(option); }
    double number(Option option) const;
    void set(Option option, const QString &text);

    std::array<QString, static_cast<size_t>(Option::Count)> m_texts;
    QList<SettingChange> m_changes;
};
