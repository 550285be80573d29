#pragma once

#include "refusals.h"
#include "result.h"

#include <QString>

struct Emoticon;
struct Preset;

// The window-free code's texts as the windows show them, in the user's language. Those texts
// are written in English and marked there with QT_TRANSLATE_NOOP(context, text); each is
// looked up here by its English text in its context, so the command-line tool, which reads
// the same tables, stays English.

QString emoticonName(const Emoticon &emoticon);
QString presetDescription(const Preset &preset);
// Why a text was refused, as the message box tells it.
QString refusalText(TextRefusal refusal);
// The information box's advice for a verdict, its paragraphs a blank line apart.
QString adviceText(Fit verdict);

struct ChatTarget;
struct SharedPicture;
enum class ShareStyle;

// A chat's name: the classic messengers and "Custom" translated, brand names as they are.
QString chatName(const ChatTarget &chat);
// Why the style does not suit the chat, or an empty string.
QString shareStyleWarningText(ShareStyle style, const ChatTarget &chat);
// The custom cell text's broken rule, or an empty string when it is accepted.
QString customTextProblemText(const QString &text);
// With a chat: how many messages, or which row is too long for one; empty otherwise.
QString shareStatusText(const SharedPicture &shared);
