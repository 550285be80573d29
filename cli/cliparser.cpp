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
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits)
        return static_cast<int>(
            options.wholeNumber(option, 1, EmoticonCatalogue::Count, u"a position"_s));
    const int position = EmoticonCatalogue::positionOfCode(value);
    if (position == 0)
        throw usageError(u"%1: '%2' is not an emoticon code (see --list)"_s.arg(
            CliOptions::flag(option), quoted(value)));
    return position;
}

} // namespace

CliRequest CliParser::parse(const QStringList &arguments)
{
    m_options.parse(arguments);

    CliRequest request;
    if (m_options.isSet(CliOption::Help))
        request.command = Command::ShowHelp;
    else if (m_options.isSet(CliOption::Version))
        request.command = Command::ShowVersion;
    else if (m_options.isSet(CliOption::List))
        request.command = Command::ListEmoticons;
    if (request.command != Command::Generate)
        return request;

    request.text = m_options.text();
    request.output = outputForm();
    request.showLeftSpace = layoutFlag(CliOption::SideMargins, CliOption::NoSideMargins);
    request.showTopSpace = layoutFlag(CliOption::TopMargins, CliOption::NoTopMargins);
    request.spaceBetweenLine = layoutFlag(CliOption::LineSpace, CliOption::NoLineSpace);
    request.extendedChars = layoutFlag(CliOption::Extended, CliOption::NoExtended);
    if (m_options.isSet(CliOption::Fg))
        request.foreground = emoticonArgument(m_options, CliOption::Fg);
    if (m_options.isSet(CliOption::Bg))
        request.background = emoticonArgument(m_options, CliOption::Bg);
    readPreset(request);
    request.picture = readPictureRequest(m_options);
    request.share = readShareRequest(m_options);
    return request;
}

// The two flags of a switch exclude each other (see CliOptions).
std::optional<double> CliParser::layoutFlag(CliOption on, CliOption off) const
{
    if (m_options.isSet(on))
        return 1;
    if (m_options.isSet(off))
        return 0;
    return std::nullopt;
}

OutputForm CliParser::outputForm() const
{
    if (m_options.isSet(CliOption::Grid))
        return OutputForm::Grid;
    return m_options.isSet(CliOption::Json) ? OutputForm::Json : OutputForm::Result;
}

// A preset brings its own text, emoticons and layout (CliOptions refuses them with it).
void CliParser::readPreset(CliRequest &request) const
{
    if (m_options.isSet(CliOption::Preset))
        request.presetSlot = static_cast<int>(m_options.wholeNumber(
            CliOption::Preset, PresetTable::FirstPreset, PresetTable::LastPreset, u"a preset"_s));
}
