#pragma once

#include <QString>

// The names a user's settings file holds the options under, as the tests write and read that
// file: spelt out here rather than taken from the program's table, so that a key renamed there
// (which would lose every user's stored value) fails the tests.
namespace SettingsKeys
{

inline const QString Application = QStringLiteral("MosaigramGen");
inline const QString Section = QStringLiteral("Options");

inline const QString DefFGEmoti = QStringLiteral("Def_FGEmoti");
inline const QString DefBGEmoti = QStringLiteral("Def_BGEmoti");
inline const QString ShowLeftSpace = QStringLiteral("ShowLeft_Space");
inline const QString ShowTopSpace = QStringLiteral("ShowTop_Space");
inline const QString SpaceBetweenLine = QStringLiteral("SpaceBetween_Line");
// Draw digits and punctuation too.
inline const QString ExtendedChars = QStringLiteral("Extended_Chars");
// The colour is written under one spelling and read under another; names compare without
// regard to case, so both reach the same value.
inline const QString PrevBgColourWritten = QStringLiteral("Prev_BgColour");
inline const QString PrevBGColourRead = QStringLiteral("Prev_BGColour");

inline const QString DefaultFGEmoti = QStringLiteral("6");
inline const QString DefaultBGEmoti = QStringLiteral("1");
inline const QString DefaultShowLeftSpace = QStringLiteral("0");
inline const QString DefaultShowTopSpace = QStringLiteral("0");
inline const QString DefaultSpaceBetweenLine = QStringLiteral("1");
inline const QString DefaultExtendedChars = QStringLiteral("0");
inline const QString DefaultPrevBGColour = QStringLiteral("16777215");

} // namespace SettingsKeys
