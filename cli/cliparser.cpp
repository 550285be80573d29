#include "cliparser.h"

#include "emoticon.h"
#include "presets.h"

using namespace Qt::StringLiterals;

namespace
{

bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// An emoticon named by its position ("6") or by its code in any case (":@", "(y)").
int emoticonArgument(const QString &option, const QString &value)
{
    if (isDecimal(value)) {
        bool ok = false;
        const int position = value.toInt(&ok);
        if (ok && EmoticonCatalogue::isValidPosition(position))
            return position;
        throw usageError(u"--%1: %2 is not a position from 1 to 20"_s.arg(option, quoted(value)));
    }
    const int position = EmoticonCatalogue::positionOfCode(value);
    if (position == 0)
        throw usageError(
            u"--%1: '%2' is not an emoticon code (see --list)"_s.arg(option, quoted(value)));
    return position;
}

} // namespace

CliParser::CliParser()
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
    m_parser.addOptions({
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
        {{u"h"_s, u"help"_s}, u"Show this help."_s},
        {u"version"_s, u"Show the version."_s},
    });
    m_parser.addOptions(pictureOptions());
    m_parser.addOptions(shareOptions());
}

// Qt's own messages name only the tool's options; an unknown one is the user's text, quoted
// in part.
void CliParser::readSyntax(const QStringList &arguments)
{
    if (m_parser.parse(arguments))
        return;
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        throw usageError(u"unknown option '%1'"_s.arg(quoted(unknown.first())));
    throw usageError(m_parser.errorText());
}

CliRequest CliParser::parse(const QStringList &arguments)
{
    readSyntax(arguments);

    CliRequest request;
    if (m_parser.isSet(u"help"_s))
        request.command = Command::ShowHelp;
    else if (m_parser.isSet(u"version"_s))
        request.command = Command::ShowVersion;
    else if (m_parser.isSet(u"list"_s))
        request.command = Command::ListEmoticons;
    else if (m_parser.isSet(u"list-fonts"_s))
        request.command = Command::ListFonts;
    if (request.command != Command::Generate)
        return request;

    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() > 1)
        throw usageError(u"give the text as one argument (put it in quotes)"_s);
    if (!positional.isEmpty())
        request.text = positional.first();

    request.output = outputForm();
    request.showLeftSpace = layoutFlag(u"side-margins"_s, u"no-side-margins"_s);
    request.showTopSpace = layoutFlag(u"top-margins"_s, u"no-top-margins"_s);
    request.spaceBetweenLine = layoutFlag(u"line-space"_s, u"no-line-space"_s);
    request.extendedChars = layoutFlag(u"extended"_s, u"no-extended"_s);
    if (m_parser.isSet(u"fg"_s))
        request.foreground = emoticonArgument(u"fg"_s, m_parser.value(u"fg"_s));
    if (m_parser.isSet(u"bg"_s))
        request.background = emoticonArgument(u"bg"_s, m_parser.value(u"bg"_s));
    readLettering(request);
    readPreset(request);
    request.picture = readPictureRequest(m_parser);
    request.share = readShareRequest(m_parser);
    return request;
}

std::optional<double> CliParser::layoutFlag(const QString &on, const QString &off) const
{
    const bool isOn = m_parser.isSet(on);
    const bool isOff = m_parser.isSet(off);
    if (isOn && isOff)
        throw usageError(u"--%1 and --%2 contradict each other"_s.arg(on, off));
    if (!isOn && !isOff)
        return std::nullopt;
    return isOn ? 1 : 0;
}

OutputForm CliParser::outputForm() const
{
    const bool grid = m_parser.isSet(u"grid"_s);
    const bool json = m_parser.isSet(u"json"_s);
    if (grid && json)
        throw usageError(u"--grid and --json cannot be combined"_s);
    return grid ? OutputForm::Grid : json ? OutputForm::Json : OutputForm::Result;
}

void CliParser::readPreset(CliRequest &request) const
{
    if (!m_parser.isSet(u"preset"_s))
        return;
    const bool layoutGiven = request.showLeftSpace || request.showTopSpace ||
                             request.spaceBetweenLine || request.extendedChars || request.font ||
                             request.block;
    if (request.text || request.foreground || request.background || layoutGiven)
        throw usageError(u"--preset uses its own picture, emoticons and layout: give no text, "
                         "--fg, --bg, layout flag, --extended or lettering option with it"_s);
    const QString value = m_parser.value(u"preset"_s);
    const int slot = isDecimal(value) ? value.toInt() : 0;
    if (slot < PresetTable::FirstPreset || slot > PresetTable::LastPreset)
        throw usageError(u"--preset: %1 is not a preset from 1 to 3"_s.arg(quoted(value)));
    request.presetSlot = slot;
}

void CliParser::readLettering(CliRequest &request) const
{
    const bool family = m_parser.isSet(u"font"_s);
    const bool file = m_parser.isSet(u"font-file"_s);
    const bool rows = m_parser.isSet(u"rows"_s);
    request.block = m_parser.isSet(u"block"_s);
    if (family && file)
        throw usageError(u"--font and --font-file cannot be combined"_s);
    if (request.block && (family || file || rows))
        throw usageError(u"--block cannot be combined with --font, --font-file or --rows"_s);
    if (!family && !file) {
        if (rows)
            throw usageError(u"--rows needs --font or --font-file"_s);
        return;
    }
    FontRequest font;
    if (family) {
        font.family = m_parser.value(u"font"_s);
        if (font.family.trimmed().isEmpty())
            throw usageError(u"--font: give a font family (see --list-fonts)"_s);
    } else {
        font.file = m_parser.value(u"font-file"_s);
        if (font.file.isEmpty())
            throw usageError(u"--font-file: give the path of a font file"_s);
    }
    if (rows) {
        const QString value = m_parser.value(u"rows"_s);
        bool ok = false;
        const int height = isDecimal(value) ? value.toInt(&ok) : 0;
        if (!ok || height < 5 || height > 32)
            throw usageError(u"--rows: %1 is not a height from 5 to 32"_s.arg(quoted(value)));
        font.rows = height;
    }
    request.font = font;
}
