/*
 * Builds a CliRequest from the arguments once CliOptions has checked their syntax and exclusions.
 * --help, --version, --list or --list-fonts choose the command in that order and end the reading;
 * otherwise each field is filled from its flags, and those the user did not give stay unset, so
 * that generation falls back to the store or standard input. Emoticons, preset numbers and font
 * heights are checked for range here, and a bad value throws a usage error.
 */
#include "cliparser.h"

#include "emoticon.h"
#include "presets.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// An emoticon named by its position ("6") or by its code in any case (":@", "(y)").
int emoticonArgument(const CliOptions &options, CliOption option)
{
    const QString value = options.value(option);
    // A value of digits only is taken as a position and checked against 1 to
    // EmoticonCatalogue::Count; anything else, "+3" or an empty value included, is looked up as a
    // code.
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits)
        return static_cast<int>(
            options.wholeNumber(option, 1, EmoticonCatalogue::Count, u"a position"_s));
    // Position 0 means no emoticon has this code.
    const int position = EmoticonCatalogue::positionOfCode(value);
    if (position == 0)
        throw usageError(u"%1: '%2' is not an emoticon code (see --list)"_s.arg(
            CliOptions::flag(option), quoted(value)));
    return position;
}

} // namespace

CliRequest CliParser::parse(const QStringList &arguments)
{
    // Throws on syntax errors and conflicts, so the reads below only ever see allowed
    // combinations.
    m_options.parse(arguments);

    CliRequest request;
    // Help is tested first and wins over everything, since CliOptions skips the exclusions when it
    // is set; List and ListFonts exclude each other and cannot both reach here.
    if (m_options.isSet(CliOption::Help))
        request.command = Command::ShowHelp;
    else if (m_options.isSet(CliOption::Version))
        request.command = Command::ShowVersion;
    else if (m_options.isSet(CliOption::List))
        request.command = Command::ListEmoticons;
    else if (m_options.isSet(CliOption::ListFonts))
        request.command = Command::ListFonts;
    if (request.command != Command::Generate)
        return request;

    // Left unset when no text is given, so standard input is read later.
    request.text = m_options.text();
    request.output = outputForm();
    request.showLeftSpace = layoutFlag(CliOption::SideMargins, CliOption::NoSideMargins);
    request.showTopSpace = layoutFlag(CliOption::TopMargins, CliOption::NoTopMargins);
    request.spaceBetweenLine = layoutFlag(CliOption::LineSpace, CliOption::NoLineSpace);
    request.extendedChars = layoutFlag(CliOption::Extended, CliOption::NoExtended);
    // An emoticon left unset keeps the stored default.
    if (m_options.isSet(CliOption::Fg))
        request.foreground = emoticonArgument(m_options, CliOption::Fg);
    if (m_options.isSet(CliOption::Bg))
        request.background = emoticonArgument(m_options, CliOption::Bg);
    readLettering(request);
    // A preset excludes the text, emoticons, layout and font flags, so with one every field read
    // above stays at its default.
    readPreset(request);
    request.picture = readPictureRequest(m_options);
    request.share = readShareRequest(m_options);
    return request;
}

// The two flags of a switch exclude each other (see CliOptions).
std::optional<double> CliParser::layoutFlag(CliOption on, CliOption off) const
{
    // 1 for the on flag, 0 for the off flag, unset when neither is given so the stored value
    // applies.
    if (m_options.isSet(on))
        return 1;
    if (m_options.isSet(off))
        return 0;
    return std::nullopt;
}

OutputForm CliParser::outputForm() const
{
    // Grid and Json exclude each other, so at most one test can succeed; with neither the result
    // text is printed.
    if (m_options.isSet(CliOption::Grid))
        return OutputForm::Grid;
    return m_options.isSet(CliOption::Json) ? OutputForm::Json : OutputForm::Result;
}

// A preset brings its own text, emoticons and layout (CliOptions refuses them with it).
void CliParser::readPreset(CliRequest &request) const
{
    // presetSlot stays 0 without --preset, which generation takes as no preset.
    if (m_options.isSet(CliOption::Preset))
        request.presetSlot = static_cast<int>(m_options.wholeNumber(
            CliOption::Preset, PresetTable::FirstPreset, PresetTable::LastPreset, u"a preset"_s));
}

// A font by family or file, with its height; --block, --font and --font-file exclude each
// other (see CliOptions).
void CliParser::readLettering(CliRequest &request) const
{
    request.block = m_options.isSet(CliOption::Block);
    const bool family = m_options.isSet(CliOption::Font);
    // Without --font or --font-file there is no font for --rows to size, so it is refused; block
    // letters need no FontRequest.
    if (!family && !m_options.isSet(CliOption::FontFile)) {
        if (m_options.isSet(CliOption::Rows))
            throw usageError(u"--rows needs --font or --font-file"_s);
        return;
    }
    FontRequest font;
    if (family) {
        font.family = m_options.value(CliOption::Font);
        // A family of blanks only is refused, but the family is kept untrimmed.
        if (font.family.trimmed().isEmpty())
            throw usageError(u"--font: give a font family (see --list-fonts)"_s);
    } else {
        font.file = m_options.value(CliOption::FontFile);
        // Only emptiness is checked here; whether the file holds a usable font is found when
        // lettering.
        if (font.file.isEmpty())
            throw usageError(u"--font-file: give the path of a font file"_s);
    }
    // Without --rows, rows keeps FontRequest's own default.
    if (m_options.isSet(CliOption::Rows))
        font.rows = static_cast<int>(m_options.wholeNumber(CliOption::Rows, 5, 32, u"a height"_s));
    request.font = font;
}
