/*
 * Maps each TextRefusal to its English sentence by the enum's value, so Sentences must stay in the
 * enum's order.
 */
#include "refusals.h"

#include <QtGlobal>

namespace
{

// One sentence per refusal, in the order of TextRefusal.
constexpr const char *Sentences[] = {
    QT_TRANSLATE_NOOP("TextRefusal",
                      "Please enter something to translate, with a maximum of 50 characters."),
    QT_TRANSLATE_NOOP("TextRefusal", "The text you entered is too long, please shorten it."),
};

} // namespace

const char *refusalSourceText(TextRefusal refusal)
{
    return Sentences[static_cast<int>(refusal)];
}

QString refusalMessage(TextRefusal refusal)
{
    // Untranslated: the English source text.
    return QString::fromUtf8(refusalSourceText(refusal));
}
