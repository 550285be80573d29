/*
 * Turns the argument list into checked options. optionTable gives each option's names, help text
 * and value name in the order of CliOption, so an option's enum value indexes both m_options and
 * the static copy that flag() uses. The positional text takes the index Count, one past the last
 * option, so that isSet and the exclusion table can treat it like an option. parse lets
 * QCommandLineParser read the syntax, returns early for --help or --version, refuses more than one
 * text, then walks the exclusion table and throws the first conflict. wholeNumber and the message
 * helpers turn bad values into usage errors that quote what the user typed.
 */
#include "clioptions.h"

#include "chattarget.h"
#include "failure.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// Joins the ids of the built-in chat targets with ", " for the --chat help text, in the order
// ChatTargets::builtIn() gives them.
QString chatNames()
{
    QStringList names;
    for (const ChatTarget &chat : ChatTargets::builtIn())
        names << chat.id;
    return names.join(u", "_s);
}

// Every option's names, help text and value name, in the order of CliOption (and of --help).
QList<QCommandLineOption> optionTable()
{
    // The order here must match CliOption entry for entry: flag(), isSet() and value() index this
    // list by the enum's value, so an option added in a different place makes every later option
    // answer for its neighbour. An entry with a third string takes a value. "h" and "help" are one
    // option, and flag() prints its last name, "help".
    return {
        {u"fg"_s, u"Foreground emoticon: a position 1 to 20 or a code such as :@ or (Y)."_s,
         u"E"_s},
        {u"bg"_s, u"Background emoticon: a position 1 to 20 or a code such as :D."_s, u"E"_s},
        {u"side-margins"_s, u"A blank column at both ends of every line."_s},
        {u"no-side-margins"_s, u"No blank column at the ends of the lines."_s},
        {u"top-margins"_s, u"A blank row above and below every line."_s},
        {u"no-top-margins"_s, u"No blank row above and below the lines."_s},
        {u"line-space"_s, u"A blank row between lines."_s},
        {u"no-line-space"_s, u"No blank row between lines."_s},
        {u"extended"_s, u"Draw digits and punctuation too."_s},
        {u"no-extended"_s, u"List digits and punctuation as unrecognised."_s},
        {u"preset"_s, u"Show ready-made picture N (1 to 3) with its own emoticons."_s, u"N"_s},
        {u"grid"_s, u"Print the grid of 0 and 1 cells instead of the emoticons."_s},
        {u"json"_s, u"Print everything about the result as one JSON object."_s},
        {u"list"_s, u"List the emoticons: position, code and name."_s},
        {{u"h"_s, u"help"_s}, u"Show this help."_s},
        {u"version"_s, u"Show the version."_s},
        {u"png"_s,
         u"Write the Mosaigram as a PNG picture to FILE (- for standard output) instead of "
         "printing it."_s,
         u"FILE"_s},
        {u"scale"_s, u"With --png: enlarge the picture N times, 1 to 8 (default 1)."_s, u"N"_s},
        {u"transparent"_s,
         u"With --png: a transparent background instead of the preview colour."_s},
        {u"style"_s, u"Write the cells as emoticon codes, emoji or shortcodes (:smiley:)."_s,
         u"codes|emoji|shortcodes"_s},
        {u"fg-text"_s, u"Write every filled cell as this text (with --bg-text)."_s, u"T"_s},
        {u"bg-text"_s, u"Write every empty cell as this text (with --fg-text)."_s, u"T"_s},
        {u"chat"_s, u"Cut into messages that fit this chat: %1."_s.arg(chatNames()), u"NAME"_s},
        {u"limit"_s,
         u"Cut into messages of at most N characters (%1 to %2)."_s.arg(ChatTargets::MinCustomLimit)
             .arg(ChatTargets::MaxCustomLimit),
         u"N"_s},
        {u"part"_s, u"Print only message K (1 for the first) of --chat or --limit."_s, u"K"_s},
        {u"font"_s,
         u"Letter the text with an installed font family (see --list-fonts) instead of "
         "block letters."_s,
         u"FAMILY"_s},
        {u"font-file"_s, u"Letter the text with the font in a file (.ttf, .otf, .ttc)."_s,
         u"PATH"_s},
        {u"rows"_s,
         u"With --font or --font-file: the height of a text line in cells, 5 to 32 "
         "(default 16)."_s,
         u"N"_s},
        {u"block"_s, u"Block letters, whatever lettering is stored."_s},
        {u"list-fonts"_s, u"List the installed font families, one a line."_s},
    };
}

// The text given as an argument, in the exclusions below.
constexpr auto Text = CliOption::Count;

// Which options exclude which: an option, the ones it cannot be given with, and why (empty
// when the names say it). Checked in this order; the first row that finds a conflict names it.
struct Exclusion {
    // The option that, when it is set, makes this row be checked.
    CliOption option;
    // Options, or Text, that may not be given with it; only those actually set are named in the
    // message.
    QList<CliOption> excluded;
    // When not empty, placed after the option's flag in the message; when empty, the message uses
    // the two-option or list form.
    QString because;
};

// Built once, on first use. Order matters because checkExclusions throws at the first row that
// finds a conflict: with --list and --fg the List row reports it. Grid and Png each have two rows;
// the first catches the plain conflicts, the later one adds a reason for another group.
const QList<Exclusion> &exclusions()
{
    using enum CliOption;
    // Help and Version appear in no row because parse returns before the exclusions when either is
    // set; List and ListFonts exclude every other option and the text.
    static const QList<Exclusion> table = {
        {List,
         {Fg,        Bg,          SideMargins, NoSideMargins, TopMargins, NoTopMargins,
          LineSpace, NoLineSpace, Extended,    NoExtended,    Preset,     Grid,
          Json,      Png,         Scale,       Transparent,   Style,      FgText,
          BgText,    Chat,        Limit,       Part,          Text,       Font,
          FontFile,  Rows,        Block,       ListFonts},
         {}},
        {ListFonts,
         {Fg,          Bg,          SideMargins, NoSideMargins, TopMargins, NoTopMargins, LineSpace,
          NoLineSpace, Extended,    NoExtended,  Preset,        Grid,       Json,         Png,
          Scale,       Transparent, Style,       FgText,        BgText,     Chat,         Limit,
          Part,        Text,        Font,        FontFile,      Rows,       Block},
         {}},
        {Font, {FontFile}, {}},
        {Block, {Font, FontFile, Rows}, {}},
        {SideMargins, {NoSideMargins}, {}},
        {TopMargins, {NoTopMargins}, {}},
        {LineSpace, {NoLineSpace}, {}},
        {Extended, {NoExtended}, {}},
        {Grid, {Json}, {}},
        {Preset,
         {Text, Fg, Bg, SideMargins, NoSideMargins, TopMargins, NoTopMargins, LineSpace,
          NoLineSpace, Extended, NoExtended, Font, FontFile, Rows, Block},
         u"uses its own picture, emoticons and layout"_s},
        {Png, {Grid, Json}, {}},
        {Style, {FgText, BgText}, {}},
        {Chat, {Limit}, {}},
        {Part, {Json}, u"prints one part as text"_s},
        {Grid, {Style, FgText, BgText}, u"prints 0 and 1 cells"_s},
        {Png, {Style, FgText, BgText, Chat, Limit, Part}, u"draws the emoticons' pictures"_s},
    };
    return table;
}

// Text equals Count, one past the option table, so it has no flag and is named "a text" instead.
QString nameInMessage(CliOption option)
{
    return option == Text ? u"a text"_s : CliOptions::flag(option);
}

// The one form of a conflict: "--a and --b cannot be combined" for two options, "--a cannot
// be combined with --b or --c" for more, with the reason after the first option when there
// is one.
QString conflictMessage(const Exclusion &exclusion, const QList<CliOption> &given)
{
    QStringList names;
    for (const CliOption option : given)
        names << nameInMessage(option);
    // Given Fg and Bg this is "--fg or --bg"; given Fg, Bg and Text it is "--fg, --bg or a text".
    const QString others = names.size() == 1 ? names.first()
                                             : names.sliced(0, names.size() - 1).join(u", "_s) +
                                                   u" or "_s + names.last();
    const QString first = CliOptions::flag(exclusion.option);
    // With a reason: --preset with --fg gives "--preset uses its own picture, emoticons and
    // layout: it cannot be combined with --fg".
    if (!exclusion.because.isEmpty())
        return u"%1 %2: it cannot be combined with %3"_s.arg(first, exclusion.because, others);
    // Without a reason and one conflict: --chat with --limit gives "--chat and --limit cannot be
    // combined".
    if (given.size() == 1)
        return u"%1 and %2 cannot be combined"_s.arg(first, others);
    return u"%1 cannot be combined with %2"_s.arg(first, others);
}

// Only ASCII 0 to 9 and at least one of them, so "+3", " 3" and an empty value all fail.
bool isDigits(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// m_options is filled before the body runs, and the parser is given those same objects, so isSet
// and value look up exactly what the parser registered, in enum order.
CliOptions::CliOptions() : m_options(optionTable())
{
    m_parser.setApplicationDescription(
        u"Draws a short text as big block letters made of messenger emoticon codes.\n"
        "Without --fg, --bg or a layout flag, the stored options are used.\n"
        "Put -- before a text that starts with a dash."_s);
    m_parser.addPositionalArgument(
        u"text"_s,
        u"The text to draw: at most 50 characters, several lines allowed. Without it, "
        "standard input is the text, less one final line break."_s,
        u"[TEXT]"_s);
    m_parser.addOptions(m_options);
}

// A static copy of the table, built on the first call, lets flag work without an instance;
// names().last() picks the long name. The option must be below Count.
QString CliOptions::flag(CliOption option)
{
    static const QList<QCommandLineOption> table = optionTable();
    return u"--"_s + table[static_cast<qsizetype>(option)].names().last();
}

// The text is not in the table: it counts as set when the parser collected any positional
// argument.
bool CliOptions::isSet(CliOption option) const
{
    if (option == Text)
        return !m_parser.positionalArguments().isEmpty();
    return m_parser.isSet(m_options[static_cast<qsizetype>(option)]);
}

// Stops at the first option that is set; an empty list gives false.
bool CliOptions::anySet(std::initializer_list<CliOption> options) const
{
    return std::any_of(options.begin(), options.end(),
                       [this](CliOption option) { return isSet(option); });
}

// The parser's value, empty when the option is unset or takes none. Text must not be passed, since
// it lies past the end of m_options.
QString CliOptions::value(CliOption option) const
{
    return m_parser.value(m_options[static_cast<qsizetype>(option)]);
}

// Only the first positional argument; parse has already refused more than one.
std::optional<QString> CliOptions::text() const
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty())
        return std::nullopt;
    return positional.first();
}

QString CliOptions::helpText() const
{
    // A line break separates Qt's generated help from the exit-status table.
    return m_parser.helpText() + u'\n' + exitStatusHelp();
}

void CliOptions::parse(const QStringList &arguments)
{
    // readSyntax must come first, since isSet only answers from parsed arguments. --help and
    // --version return before the count of texts and the exclusions, so "--help --list" still
    // shows the help.
    readSyntax(arguments);
    if (isSet(CliOption::Help) || isSet(CliOption::Version))
        return;
    // Two unquoted words such as hello world arrive as two positional arguments and are refused
    // here.
    if (m_parser.positionalArguments().size() > 1)
        throw usageError(u"give the text as one argument (put it in quotes)"_s);
    checkExclusions();
}

// Qt's own messages name only the tool's options; an unknown one is the user's text, quoted
// in part. --help and --version are answered even then.
void CliOptions::readSyntax(const QStringList &arguments)
{
    // Even when parse reports an error, the options it recognised are still asked for, so a --help
    // or --version among the arguments ends this check without a failure.
    if (m_parser.parse(arguments) || isSet(CliOption::Help) || isSet(CliOption::Version))
        return;
    // Only the first unknown name is reported, passed through quoted().
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        throw usageError(u"unknown option '%1'"_s.arg(quoted(unknown.first())));
    // Any other syntax error, such as a missing value, keeps Qt's own text.
    throw usageError(m_parser.errorText());
}

void CliOptions::checkExclusions() const
{
    // Rows whose own option is absent are skipped; within a row every excluded option that is set
    // is collected, so one message names all of them.
    for (const Exclusion &exclusion : exclusions()) {
        if (!isSet(exclusion.option))
            continue;
        QList<CliOption> given;
        for (const CliOption other : exclusion.excluded) {
            if (isSet(other))
                given << other;
        }
        // The first row with a conflict throws and later rows never run: --grid --json --style is
        // reported by the Grid and Json row, not by the Grid and Style row.
        if (!given.isEmpty())
            throw usageError(conflictMessage(exclusion, given));
    }
}

qint64 CliOptions::wholeNumber(CliOption option, qint64 minimum, qint64 maximum,
                               const QString &what) const
{
    const QString text = value(option);
    bool ok = false;
    // Digits only: toLongLong() would also take a sign or blanks.
    const qint64 number = isDigits(text) ? text.toLongLong(&ok) : 0;
    // ok stays false for non-digit text and when toLongLong overflows, for example on twenty
    // digits; both cases fall through to the error.
    if (ok && number >= minimum && number <= maximum)
        return number;
    // A bound as large as the type says no more than "a number" does.
    const QString range = maximum == std::numeric_limits<int>::max()
                              ? QString()
                              : u" from %1 to %2"_s.arg(minimum).arg(maximum);
    // The message names the flag, the quoted text, what the number is and, when bounded, the
    // range: --scale 9 with 1 to 8 reads as the scale's flag, the quoted 9, "a scale" and " from 1
    // to 8".
    throw usageError(u"%1: %2 is not %3%4"_s.arg(flag(option), quoted(text), what, range));
}
