#pragma once

#include <QString>

// The numeric value of the number at the start of a text: leading blanks are skipped, a sign
// and a fraction are allowed ("  1", "-3", "2.5", "16777215xyz"). A text that does not begin
// with a number reads as 0. Used wherever a stored option or a pick given as text is read.
double numberFromText(const QString &text);
