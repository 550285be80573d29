#pragma once

#include <QString>

// Why a text is refused before it is drawn. The desktop program and the command-line tool
// show the same sentence for each, from the table in refusals.cpp.
enum class TextRefusal {
    Empty,   // nothing to translate
    TooLong, // over the 50 characters a text may have
};

// The context the sentences are marked under for translation (QT_TRANSLATE_NOOP), and a
// sentence as written there, in English.
inline constexpr char RefusalContext[] = "TextRefusal";
const char *refusalSourceText(TextRefusal refusal);
QString refusalMessage(TextRefusal refusal);
