#include "result.h"

#include "emoticon.h"

namespace Advice {
const QString FitText = QStringLiteral(
    "This message will fit into the MSN Messenger Instant Message Window Message Text-box with "
    "no problems.");
const QString WrapWarning = QStringLiteral(
    "Depending on the size of your Instant Message Window or your contacts Instant Message "
    "Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, "
    "please make sure that your message is not too long on each line or this may happen, "
    "telling your contact to maximize his/her Instant Message Window will prevent this in most "
    "cases, but still try to keep the length of one line down to 6 or 7 letters at the most.");
const QString BoosterText = QStringLiteral(
    "All of this Mosaigram will not fit into the message box of the MSN Messenger Instant "
    "Message Window Message Text-box.  If you use a program to boost your maximum message "
    "length to 1100 then this message will fit, otherwise you will need to reduce the size of "
    "the message to make the length of the results be below or equal to 400, or send it in "
    "seperate parts (Several individual Mosaigrams).");
const QString TooLongText = QStringLiteral(
    "All of this Mosaigram will not fit into the message box of the MSN Messenger Instant "
    "Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your "
    "maximum message length to 1100, you will need to reduce the length of your message to make "
    "the length of the results be below or equal to 1100 (if you are using a message booster), "
    "reduce the length of your message to make the length of the results be below or equal to "
    "400, or send it in seperate parts (Several individual Mosaigrams).");
} // namespace Advice

namespace {

// A pick outside 1..20 never comes from a picker or a preset; it writes no code rather than
// reading outside the catalogue.
QString codeForPick(const QString &pick)
{
    const int position = EmoticonCatalogue::positionFromText(pick);
    return position == 0 ? QString() : EmoticonCatalogue::at(position).code;
}

QString adviceFor(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal:
        return Advice::FitText + QStringLiteral("\r\n\r\n") + Advice::WrapWarning;
    case Fit::FitsBoosted:
        return Advice::BoosterText;
    case Fit::TooLong:
        return Advice::TooLongText;
    }
    return {};
}

} // namespace

Fit fitForLength(int resultLength)
{
    if (resultLength <= NormalMessageLimit)
        return Fit::FitsNormal;
    if (resultLength <= BoostedMessageLimit)
        return Fit::FitsBoosted;
    return Fit::TooLong;
}

int verdictColour(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal:
        return 0x00FF00; // green
    case Fit::FitsBoosted:
        return 0x00FFFF; // yellow: red and green
    case Fit::TooLong:
        return 0x0000FF; // red
    }
    return 0;
}

QString verdictName(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal:
        return QStringLiteral("FitsNormal");
    case Fit::FitsBoosted:
        return QStringLiteral("FitsBoosted");
    case Fit::TooLong:
        return QStringLiteral("TooLong");
    }
    return {};
}

ResultSummary ComputeResult(const QString &gridText, const QString &unrecognised,
                            const QString &backgroundPick, const QString &foregroundPick)
{
    const QString backgroundCode = codeForPick(backgroundPick);
    const QString foregroundCode = codeForPick(foregroundPick);

    ResultSummary summary;
    summary.ResultText.reserve(gridText.size() * 3);
    for (QChar cell : gridText) {
        if (cell == u'0') {
            summary.ResultText += backgroundCode;
            ++summary.BackgroundUsed;
        } else if (cell == u'1') {
            summary.ResultText += foregroundCode;
            ++summary.ForegroundUsed;
        } else {
            summary.ResultText += cell;
        }
    }
    summary.ResultLength = static_cast<int>(summary.ResultText.size());
    summary.TotalUsed = summary.BackgroundUsed + summary.ForegroundUsed;
    summary.UnrecognisedText =
        unrecognised.isEmpty() ? QStringLiteral("{none}") : unrecognised + u'\'';
    summary.Verdict = fitForLength(summary.ResultLength);
    summary.AdviceText = adviceFor(summary.Verdict);
    return summary;
}
