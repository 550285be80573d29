#include "enginetexts.h"

#include "emoticon.h"
#include "presets.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

QString translated(const char *context, const QString &english)
{
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

} // namespace

QString emoticonName(const Emoticon &emoticon)
{
    return translated("Emoticon", emoticon.name);
}

QString presetDescription(const Preset &preset)
{
    return translated("Preset", preset.Description);
}

QString adviceText(Fit verdict)
{
    QStringList paragraphs;
    for (const QString &paragraph : adviceParagraphs(verdict))
        paragraphs << translated("Advice", paragraph);
    return paragraphs.join(AdviceParagraphBreak);
}

QString refusalText(TextRefusal refusal)
{
    return QCoreApplication::translate(RefusalContext, refusalSourceText(refusal));
}
