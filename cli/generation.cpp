#include "generation.h"

#include "emoticon.h"
#include "numbertext.h"
#include "presets.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "textio.h"
#include "translator.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace
{

const QString EmptyTextMessage =
    u"Please enter something to translate, with a maximum of 50 characters."_s;
const QString TooLongMessage = u"The text you entered is too long, please shorten it."_s;

QString stored(const QString &key, const QString &defaultValue)
{
    return GetSetting(SettingsKeys::Application, SettingsKeys::Section, key, defaultValue);
}

// A stored default that is missing or names no position 1..20 falls back to the built-in one.
int emoticonOrStored(std::optional<int> given, const QString &key, int builtIn)
{
    if (given)
        return *given;
    const int position = EmoticonCatalogue::positionFromText(stored(key, QString::number(builtIn)));
    return position != 0 ? position : builtIn;
}

// Read exactly as the translator reads a stored option, so odd values such as 5 keep their
// meaning.
double optionOrStored(std::optional<double> given, const QString &key, const QString &defaultValue)
{
    return given ? *given : numberFromText(stored(key, defaultValue));
}

LayoutOptions layoutFor(const CliRequest &request)
{
    return {
        optionOrStored(request.showLeftSpace, SettingsKeys::ShowLeftSpace,
                       SettingsKeys::DefaultShowLeftSpace),
        optionOrStored(request.showTopSpace, SettingsKeys::ShowTopSpace,
                       SettingsKeys::DefaultShowTopSpace),
        optionOrStored(request.spaceBetweenLine, SettingsKeys::SpaceBetweenLine,
                       SettingsKeys::DefaultSpaceBetweenLine),
        optionOrStored(request.extendedChars, SettingsKeys::ExtendedChars,
                       SettingsKeys::DefaultExtendedChars),
    };
}

QString textToTranslate(const CliRequest &request)
{
    const QString text = toCrLf(request.text ? *request.text : readStandardInput());
    if (text.isEmpty())
        throw CliFailure{ExitRefused, EmptyTextMessage};
    if (characterCount(text) > MaxTextLength)
        throw CliFailure{ExitRefused, TooLongMessage};
    return text;
}

void loadPresetSlot(int slot, Generation &generation)
{
    const Preset &preset = PresetTable::slot(slot);
    const PresetPicks picks = loadPreset(generation.grid, preset.PresetRows, preset.PresetBG,
                                         preset.PresetFG, preset.PresetWidth, preset.PresetHeight);
    generation.background = picks.background;
    generation.foreground = picks.foreground;
}

void translate(const CliRequest &request, Generation &generation)
{
    generation.text = textToTranslate(request);
    generation.foreground = emoticonOrStored(request.foreground, SettingsKeys::DefFGEmoti,
                                             EmoticonCatalogue::DefaultForeground);
    generation.background = emoticonOrStored(request.background, SettingsKeys::DefBGEmoti,
                                             EmoticonCatalogue::DefaultBackground);
    if (!translateText(generation.text, layoutFor(request), generation.grid))
        throw CliFailure{ExitRefused, TooLongMessage};
}

} // namespace

QJsonObject resultJson(const Generation &generation)
{
    const ResultSummary &summary = generation.summary;
    return {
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
}

Generation generate(const CliRequest &request)
{
    Generation generation;
    if (request.presetSlot != 0)
        loadPresetSlot(request.presetSlot, generation);
    else
        translate(request, generation);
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
