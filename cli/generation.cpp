/*
 * Turns a request into a Generation: either a preset's grid and emoticons, or the text from the
 * argument or standard input translated into a grid with block letters or a font. Each setting
 * comes from its flag, and only a missing one calls the StoredWhenAsked to read the store.
 * ComputeResult then summarises the grid, and formatOutput prints the result text, the grid or one
 * line of JSON from that summary.
 */
#include "generation.h"

#include "emoticon.h"
#include "presets.h"
#include "refusals.h"
#include "storedoptions.h"
#include "textio.h"
#include "translator.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A flag's value, or else the stored option: read exactly as the translator reads it, so odd
// stored values such as 5 keep their meaning, and a stored emoticon that names no position
// falls back to the built-in one.
template <typename Value>
Value givenOrStored(const std::optional<Value> &given, StoredWhenAsked &stored,
                    Value (StoredOptions::*read)() const)
{
    // stored() is called only when the flag is unset, so the store is not read for a value the
    // arguments supply.
    return given ? *given : std::invoke(read, stored());
}

QString textToTranslate(const CliRequest &request)
{
    // The text is converted with toCrLf before the empty and length checks, so both judge the
    // converted form.
    const QString text = toCrLf(request.text ? *request.text : readStandardInput());
    if (text.isEmpty())
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::Empty)};
    if (characterCount(text) > MaxTextLength)
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::TooLong)};
    return text;
}

void loadPresetSlot(int slot, Generation &generation)
{
    const Preset &preset = PresetTable::slot(slot);
    // The preset fills the grid and picks both emoticons itself; no text, layout or store is
    // involved.
    const PresetPicks picks = loadPreset(generation.grid, preset.PresetRows, preset.PresetBG,
                                         preset.PresetFG, preset.PresetWidth, preset.PresetHeight);
    generation.background = picks.background;
    generation.foreground = picks.foreground;
}

void translate(const CliRequest &request, StoredWhenAsked &stored, Generation &generation)
{
    generation.text = textToTranslate(request);
    generation.foreground =
        givenOrStored(request.foreground, stored, &StoredOptions::defaultForeground);
    generation.background =
        givenOrStored(request.background, stored, &StoredOptions::defaultBackground);
    const LayoutOptions layout{
        givenOrStored(request.showLeftSpace, stored, &StoredOptions::showLeftSpace),
        givenOrStored(request.showTopSpace, stored, &StoredOptions::showTopSpace),
        givenOrStored(request.spaceBetweenLine, stored, &StoredOptions::spaceBetweenLine),
        givenOrStored(request.extendedChars, stored, &StoredOptions::extendedChars),
    };
    // When a font is chosen, letterWithFont's answer replaces the request, so the JSON names the
    // font actually used, including a default family.
    generation.lettering = chosenFont(request, stored);
    if (generation.lettering) {
        generation.lettering =
            letterWithFont(generation.text, *generation.lettering, layout, generation.grid);
        return;
    }
    // Block letters: a false answer from translateText is refused with status 1 as a text too
    // long.
    if (!translateText(generation.text, layout, generation.grid))
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::TooLong)};
}

} // namespace

std::optional<FontRequest> chosenFont(const CliRequest &request, StoredWhenAsked &stored)
{
    // Presets, --block and the other commands never use a font, so for them the store is not read
    // here.
    if (request.command != Command::Generate || request.presetSlot != 0 || request.block)
        return std::nullopt;
    // A font given by flag wins over the stored lettering.
    if (request.font)
        return request.font;
    const StoredOptions &options = stored();
    // Only a stored lettering of Font yields a font; any other stored lettering means block
    // letters.
    if (options.lettering() != StoredOptions::Lettering::Font)
        return std::nullopt;
    return FontRequest{options.letteringFamily(), options.letteringFile(), options.letteringRows()};
}

QJsonObject resultJson(const Generation &generation)
{
    const ResultSummary &summary = generation.summary;
    QJsonObject json{
        {u"text"_s, generation.text},
        {u"textLength"_s, characterCount(generation.text)},
        {u"grid"_s, generation.grid.GridText},
        {u"gridWidth"_s, generation.grid.GridWidth},
        {u"gridHeight"_s, generation.grid.GridHeight},
        {u"result"_s, summary.ResultText},
        {u"resultLength"_s, summary.ResultLength},
        {u"foregroundUsed"_s, summary.ForegroundUsed},
        {u"backgroundUsed"_s, summary.BackgroundUsed},
        {u"totalUsed"_s, summary.TotalUsed},
        {u"unrecognised"_s, summary.UnrecognisedText},
        {u"verdict"_s, verdictName(summary.Verdict)},
        {u"advice"_s, summary.AdviceText},
        {u"foreground"_s, generation.foreground},
        {u"background"_s, generation.background},
    };
    // Only a font adds a member, so every block-letter run prints what it always printed.
    if (generation.lettering) {
        json.insert(u"lettering"_s, QJsonObject{{u"family"_s, generation.lettering->family},
                                                {u"file"_s, generation.lettering->file},
                                                {u"rows"_s, generation.lettering->rows}});
    }
    return json;
}

Generation generate(const CliRequest &request, StoredWhenAsked &stored)
{
    Generation generation;
    // presetSlot 0 means no preset.
    if (request.presetSlot != 0)
        loadPresetSlot(request.presetSlot, generation);
    else
        translate(request, stored, generation);
    // The summary is computed the same way for presets and texts, from the grid, its unrecognised
    // characters and the two emoticons.
    generation.summary = ComputeResult(generation.grid.GridText, generation.grid.Unrecognised,
                                       generation.background, generation.foreground);
    return generation;
}

QString formatOutput(const Generation &generation, OutputForm form)
{
    switch (form) {
    case OutputForm::Result:
        return generation.summary.ResultText;
    case OutputForm::Grid:
        return generation.grid.GridText;
    case OutputForm::Json:
        // Compact JSON is a single line, ended here with a line break.
        return QString::fromUtf8(
                   QJsonDocument(resultJson(generation)).toJson(QJsonDocument::Compact)) +
               u'\n';
    }
    return {};
}

QString emoticonList()
{
    QString list;
    for (const Emoticon &emoticon : EmoticonCatalogue::entries())
        list += u"%1\t%2\t%3\n"_s.arg(emoticon.position).arg(emoticon.code, emoticon.name);
    return list;
}
