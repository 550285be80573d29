#pragma once

#include <QString>
#include <QStringList>

// Whether the result fits the messenger's message box: 400 characters normally, 1100 with a
// message-length booster.
enum class Fit { FitsNormal, FitsBoosted, TooLong };

struct ResultSummary {
    QString ResultText;
    int ResultLength = 0;
    int BackgroundUsed = 0;
    int ForegroundUsed = 0;
    int TotalUsed = 0;
    QString UnrecognisedText;
    Fit Verdict = Fit::FitsNormal;
    QString AdviceText;
};

namespace Advice
{
extern const QString FitText;
extern const QString WrapWarning;
extern const QString BoosterText;
extern const QString TooLongText;
} // namespace Advice

// The advice for a verdict, paragraph by paragraph, in English; each is marked for
// translation (context "Advice"), so a window can show it in the user's language.
QStringList adviceParagraphs(Fit fit);
// Between two paragraphs of the advice: a blank line.
inline constexpr QLatin1String AdviceParagraphBreak("\r\n\r\n");

constexpr int NormalMessageLimit = 400;
constexpr int BoostedMessageLimit = 1100;

// Writes the grid as emoticon codes (background for "0", foreground for "1", anything else
// copied) and works out the counts and the advice. The picks are catalogue positions 1..20.
ResultSummary ComputeResult(const QString &gridText, const QString &unrecognised,
                            int backgroundPick, int foregroundPick);

// Verdict for a result length; the bounds 400 and 1100 belong to the lower verdict.
Fit fitForLength(int resultLength);
QString verdictName(Fit fit);
