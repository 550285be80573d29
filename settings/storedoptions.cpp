/*
 * Keeps each stored option as the raw text the settings file holds, described by one table row per
 * option: its section, the keys it is written and read under, its default text and the rule a
 * usable text keeps. load() reads the file once through a SettingsSnapshot and fills every row's
 * text. Getters give the raw text, parse it as a number, or go through usableText(), which falls
 * back to the row's default when the text breaks its rule. Setters change the text in memory and
 * queue a change, which save() writes.
 */
#include "storedoptions.h"

#include "chattarget.h"
#include "emoticon.h"
#include "numbertext.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

using Field = StoredOptions::Field;
using Option = StoredOptions::Option;
using Rule = StoredOptions::Rule;
using Section = StoredOptions::Section;

// The top of the range previewColour() shows as a colour, the value it gives for any other number,
// and the stored default.
constexpr qint32 White = 16777215;
// Views, not QStrings: the table below may be read from another file's static initialisers,
// before this file's QStrings would be made.
constexpr QStringView FontLettering = u"font";
constexpr QStringView BlockLettering = u"block";

// Compared exactly, in case too: a stored "Font" is refused, so lettering() reads it as block, the
// row's default.
bool isLetteringMode(const QString &text)
{
    return text == BlockLettering || text == FontLettering;
}

// A text whose position comes out as 0 is refused.
bool isEmoticonPosition(const QString &text)
{
    return EmoticonCatalogue::positionFromText(text) != 0;
}

bool isShareStyleId(const QString &text)
{
    return shareStyleFromId(text).has_value();
}

// The custom chat id is accepted besides every id ChatTargets::find knows.
bool isChatId(const QString &text)
{
    return text == StoredOptions::customChat() || ChatTargets::find(text) != nullptr;
}

// None (the default), or a text that keeps the custom texts' rules.
bool isCustomText(const QString &text)
{
    // Empty is accepted before customTextProblem is asked, so a file with no custom text always
    // reads as usable.
    return text.isEmpty() || customTextProblem(text).isEmpty();
}

// A switch is 0 (off), 1 (on) or 2 (greyed in the Options window); the layout reads the number
// itself and compares it with 1.
Field switchRow(Option option, Section section, const QString &key, const QString &defaultText)
{
    // A text is usable when it rounds into 0..2, so "1.4" passes as 1 and "2.6" fails as 3; the
    // switch getters read the raw number, so this rule only decides isUsable() and unusableIn().
    return {option, section, key, key, defaultText, Rule::Number, 0, 2};
}

// The table: one row per stored option, in the order of StoredOptions::Option.
const std::array<Field, static_cast<size_t>(Option::Count)> &fields()
{
    // Built on the first call, which lets other files' static initialisers call fields(). field()
    // takes the row at index(option), so the rows must keep the order of Option.
    static const std::array<Field, static_cast<size_t>(Option::Count)> table = {{
        // The colour is written under one spelling and read under another; both reach the same
        // value. Any number a 32-bit integer holds is usable (one that is no colour shows
        // white).
        {Option::PrevBGColour, Section::Options, QStringLiteral("Prev_BgColour"),
         QStringLiteral("Prev_BGColour"), QString::number(White), Rule::Number,
         std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
        {Option::DefBGEmoti, Section::Options, QStringLiteral("Def_BGEmoti"),
         QStringLiteral("Def_BGEmoti"), QString::number(EmoticonCatalogue::DefaultBackground),
         Rule::Name, 0, 0, isEmoticonPosition},
        {Option::DefFGEmoti, Section::Options, QStringLiteral("Def_FGEmoti"),
         QStringLiteral("Def_FGEmoti"), QString::number(EmoticonCatalogue::DefaultForeground),
         Rule::Name, 0, 0, isEmoticonPosition},
        switchRow(Option::ShowLeftSpace, Section::Options, QStringLiteral("ShowLeft_Space"),
                  QStringLiteral("0")),
        switchRow(Option::ShowTopSpace, Section::Options, QStringLiteral("ShowTop_Space"),
                  QStringLiteral("0")),
        switchRow(Option::SpaceBetweenLine, Section::Options, QStringLiteral("SpaceBetween_Line"),
                  QStringLiteral("1")),
        // Draw digits and punctuation too.
        switchRow(Option::ExtendedChars, Section::Options, QStringLiteral("Extended_Chars"),
                  QStringLiteral("0")),
        // The Share window's choices: conveniences, so a value that breaks its rule reads as
        // its default without a message, and a hand-edited file never stops the window.
        {Option::ShareStyle, Section::Share, QStringLiteral("Style"), QStringLiteral("Style"),
         shareStyleId(ShareStyle::Codes), Rule::Name, 0, 0, isShareStyleId},
        {Option::ShareChat, Section::Share, QStringLiteral("Chat"), QStringLiteral("Chat"),
         QStringLiteral("classic"), Rule::Name, 0, 0, isChatId},
        {Option::ShareCustomLimit, Section::Share, QStringLiteral("CustomLimit"),
         QStringLiteral("CustomLimit"), QStringLiteral("2000"), Rule::BoundedInteger,
         ChatTargets::MinCustomLimit, ChatTargets::MaxCustomLimit},
        {Option::ShareCustomForeground, Section::Share, QStringLiteral("CustomForeground"),
         QStringLiteral("CustomForeground"), QString(), Rule::FreeText, 0, 0, isCustomText},
        {Option::ShareCustomBackground, Section::Share, QStringLiteral("CustomBackground"),
         QStringLiteral("CustomBackground"), QString(), Rule::FreeText, 0, 0, isCustomText},
        {Option::SharePictureScale, Section::Share, QStringLiteral("PictureScale"),
         QStringLiteral("PictureScale"), QStringLiteral("1"), Rule::BoundedInteger,
         StoredOptions::MinPictureScale, StoredOptions::MaxPictureScale},
        switchRow(Option::SharePictureTransparent, Section::Share,
                  QStringLiteral("PictureTransparent"), QStringLiteral("0")),
        // Lettering: block letters or a font. A mode or height that breaks its rule is named
        // by the Options window, as a bad value on the other pages; a family or file that is
        // gone is named when it is used.
        {Option::LetteringMode, Section::Lettering, QStringLiteral("Mode"), QStringLiteral("Mode"),
         BlockLettering.toString(), Rule::Name, 0, 0, isLetteringMode},
        {Option::LetteringFamily, Section::Lettering, QStringLiteral("Family"),
         QStringLiteral("Family"), QString(), Rule::FreeText},
        {Option::LetteringFile, Section::Lettering, QStringLiteral("File"), QStringLiteral("File"),
         QString(), Rule::FreeText},
        {Option::LetteringRows, Section::Lettering, QStringLiteral("Rows"), QStringLiteral("Rows"),
         QString::number(StoredOptions::DefaultLetteringRows), Rule::BoundedInteger,
         StoredOptions::MinLetteringRows, StoredOptions::MaxLetteringRows},
    }};
    return table;
}

// Switches are written as "1" or "0"; sharePictureTransparent() reads back only 1 as on.
QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool keepsRule(const Field &field, const QString &text)
{
    switch (field.rule) {
    case Rule::Number: {
        // Rounded to the nearest whole number before the bounds, half to even under the default
        // rounding mode: for a switch "2.5" becomes 2 and passes, "2.51" becomes 3 and fails. A
        // NaN fails both comparisons.
        const double rounded = std::nearbyint(numberFromText(text));
        return rounded >= static_cast<double>(field.minimum) &&
               rounded <= static_cast<double>(field.maximum);
    }
    case Rule::Name:
        return field.accepts(text);
    case Rule::BoundedInteger: {
        // The whole trimmed text must be a base-10 integer: " 12 " passes, "12.0" and "1e3" do
        // not. Reading 64 bits lets a number too big for an int fail the bounds instead of
        // wrapping.
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok);
        return ok && value >= field.minimum && value <= field.maximum;
    }
    case Rule::FreeText:
        // A free text row with no check takes any text, empty included.
        return field.accepts == nullptr || field.accepts(text);
    }
    return false;
}

} // namespace

const StoredOptions::Field &StoredOptions::field(Option option)
{
    return fields()[index(option)];
}

QString StoredOptions::sectionName(Section section)
{
    switch (section) {
    case Section::Options:
        return QStringLiteral("Options");
    case Section::Share:
        return QStringLiteral("Share");
    case Section::Lettering:
        return QStringLiteral("Lettering");
    case Section::Count:
        break;
    }
    // Count only bounds the enum; no row of the table names it.
    Q_UNREACHABLE();
    return {};
}

QString StoredOptions::application()
{
    // Chooses the settings folder and file; settingsFilePath() finds an existing file whose name
    // differs from this only in case.
    return QStringLiteral("MosaigramGen");
}

QString StoredOptions::filePath()
{
    return settingsFilePath(application());
}

QString StoredOptions::customChat()
{
    return QStringLiteral("custom");
}

// One snapshot serves every row, so the file is read once per load. Rows are read under readKey,
// and names compare without regard to case, so "Prev_BGColour" finds what "Prev_BgColour" wrote. A
// missing value stores the default text.
StoredOptions StoredOptions::load()
{
    const SettingsSnapshot snapshot = SettingsSnapshot::read(application());
    StoredOptions options;
    for (const Field &field : fields())
        options.m_texts[index(field.option)] =
            snapshot.value(sectionName(field.section), field.readKey, field.defaultText);
    return options;
}

bool StoredOptions::isUsable(Option option) const
{
    return keepsRule(field(option), rawText(option));
}

QString StoredOptions::usableText(Option option) const
{
    // For example a stored CustomLimit of "abc" fails BoundedInteger and gives "2000".
    return isUsable(option) ? rawText(option) : field(option).defaultText;
}

// The options of one section whose text breaks its rule, in table order.
QList<StoredOptions::Option> StoredOptions::unusableIn(Section section) const
{
    QList<Option> unusable;
    for (const Field &field : fields()) {
        if (field.section == section && !isUsable(field.option))
            unusable.append(field.option);
    }
    return unusable;
}

double StoredOptions::number(Option option) const
{
    // Unchecked: a switch stored as "5" reads 5 here, though it breaks its 0..2 rule.
    return numberFromText(rawText(option));
}

void StoredOptions::set(Option option, const QString &text)
{
    const Field &row = field(option);
    // The text is kept even when it breaks the rule, so usableText() may still give the default;
    // the change is queued under key, the written spelling, and reaches the file only on save().
    m_texts[index(option)] = text;
    m_changes.append({sectionName(row.section), row.key, text});
}

// From the raw text, so a refused text gives whatever positionFromText makes of it;
// defaultForeground() falls back to the row's default instead.
int StoredOptions::storedForeground() const
{
    return EmoticonCatalogue::positionFromText(rawText(Option::DefFGEmoti));
}

int StoredOptions::storedBackground() const
{
    return EmoticonCatalogue::positionFromText(rawText(Option::DefBGEmoti));
}

int StoredOptions::defaultForeground() const
{
    return EmoticonCatalogue::positionFromText(usableText(Option::DefFGEmoti));
}

int StoredOptions::defaultBackground() const
{
    return EmoticonCatalogue::positionFromText(usableText(Option::DefBGEmoti));
}

double StoredOptions::showLeftSpace() const
{
    return number(Option::ShowLeftSpace);
}

double StoredOptions::showTopSpace() const
{
    return number(Option::ShowTopSpace);
}

double StoredOptions::spaceBetweenLine() const
{
    return number(Option::SpaceBetweenLine);
}

double StoredOptions::extendedChars() const
{
    return number(Option::ExtendedChars);
}

LayoutOptions StoredOptions::layoutOptions() const
{
    // Raw numbers, not checked against the switches' 0..2 rule.
    LayoutOptions options;
    options.showLeftSpace = showLeftSpace();
    options.showTopSpace = showTopSpace();
    options.spaceBetweenLine = spaceBetweenLine();
    options.extendedChars = extendedChars();
    return options;
}

double StoredOptions::previewColourNumber() const
{
    return number(Option::PrevBGColour);
}

qint32 StoredOptions::previewColour() const
{
    // Rounded half to even, as the Options window reads the same value.
    const double colour = std::nearbyint(previewColourNumber());
    // Only 0..White is a colour: "16777215.5" rounds to the even 16777216 and so shows White, as
    // does "-1".
    return colour >= 0 && colour <= White ? static_cast<qint32>(colour) : White;
}

ShareStyle StoredOptions::shareStyle() const
{
    // usableText() has already passed isShareStyleId, so the fallback is taken only if the row's
    // default text were not an id itself.
    return shareStyleFromId(usableText(Option::ShareStyle)).value_or(ShareStyle::Codes);
}

QString StoredOptions::shareChat() const
{
    return usableText(Option::ShareChat);
}

int StoredOptions::shareCustomLimit() const
{
    // The text passed BoundedInteger, so it is an integer within the custom limits once trimmed; "
    // 500 " gives 500.
    return usableText(Option::ShareCustomLimit).trimmed().toInt();
}

QString StoredOptions::shareCustomForeground() const
{
    return usableText(Option::ShareCustomForeground);
}

QString StoredOptions::shareCustomBackground() const
{
    return usableText(Option::ShareCustomBackground);
}

int StoredOptions::sharePictureScale() const
{
    return usableText(Option::SharePictureScale).trimmed().toInt();
}

bool StoredOptions::sharePictureTransparent() const
{
    // Exactly 1 is on; 0 and the greyed 2 both read as off.
    return number(Option::SharePictureTransparent) == 1;
}

StoredOptions::Lettering StoredOptions::lettering() const
{
    // A refused mode reads as the block default, so only an exact "font" gives Font.
    return usableText(Option::LetteringMode) == FontLettering ? Lettering::Font : Lettering::Block;
}

QString StoredOptions::letteringFamily() const
{
    return rawText(Option::LetteringFamily);
}

QString StoredOptions::letteringFile() const
{
    return rawText(Option::LetteringFile);
}

int StoredOptions::letteringRows() const
{
    return usableText(Option::LetteringRows).trimmed().toInt();
}

void StoredOptions::setDefaultForeground(int position)
{
    set(Option::DefFGEmoti, QString::number(position));
}

void StoredOptions::setDefaultBackground(int position)
{
    set(Option::DefBGEmoti, QString::number(position));
}

void StoredOptions::setShowLeftSpace(bool on)
{
    set(Option::ShowLeftSpace, onOff(on));
}

void StoredOptions::setExtendedChars(bool on)
{
    set(Option::ExtendedChars, onOff(on));
}

void StoredOptions::setShowTopSpace(bool on)
{
    set(Option::ShowTopSpace, onOff(on));
}

void StoredOptions::setSpaceBetweenLine(bool on)
{
    set(Option::SpaceBetweenLine, onOff(on));
}

void StoredOptions::setPreviewColour(qint32 colour)
{
    set(Option::PrevBGColour, QString::number(colour));
}

void StoredOptions::setShareStyle(ShareStyle style)
{
    set(Option::ShareStyle, shareStyleId(style));
}

void StoredOptions::setShareChat(const QString &chat)
{
    set(Option::ShareChat, chat);
}

void StoredOptions::setShareCustomLimit(int limit)
{
    set(Option::ShareCustomLimit, QString::number(limit));
}

void StoredOptions::setShareCustomForeground(const QString &text)
{
    set(Option::ShareCustomForeground, text);
}

void StoredOptions::setShareCustomBackground(const QString &text)
{
    set(Option::ShareCustomBackground, text);
}

void StoredOptions::setSharePictureScale(int scale)
{
    set(Option::SharePictureScale, QString::number(scale));
}

void StoredOptions::setSharePictureTransparent(bool on)
{
    set(Option::SharePictureTransparent, onOff(on));
}

// Written from the same views the readers compare against, so the text always matches what
// lettering() and isLetteringMode() accept.
void StoredOptions::setLettering(Lettering lettering)
{
    set(Option::LetteringMode,
        (lettering == Lettering::Font ? FontLettering : BlockLettering).toString());
}

void StoredOptions::setLetteringFamily(const QString &family)
{
    set(Option::LetteringFamily, family);
}

void StoredOptions::setLetteringFile(const QString &file)
{
    set(Option::LetteringFile, file);
}

void StoredOptions::setLetteringRows(int rows)
{
    set(Option::LetteringRows, QString::number(rows));
}

// Changes are cleared only after a successful save, so after a failure the next save() writes them
// again with any later ones; the texts in memory keep the new values either way.
bool StoredOptions::save(QString *problem)
{
    if (!saveSettings(application(), m_changes, problem))
        return false;
    m_changes.clear();
    return true;
}
