#include "result.h"

#include "emoticon.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace Advice
{
const QString FitText = QStringLiteral(QT_TRANSLATE_NOOP(
    "Advice",
    "This message will fit into the MSN Messenger Instant Message Window Message Text-box with "
    "no problems."));
const QString WrapWarning = QStringLiteral(QT_TRANSLATE_NOOP(
    "Advice",
    "Depending on the size of your Instant Message Window or your contacts Instant Message "
    "Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, "
    "please make sure that your message is not too long on each line or this may happen, "
    "telling your contact to maximize his/her Instant Message Window will prevent this in most "
    "cases, but still try to keep the length of one line down to 6 or 7 letters at the most."));
const QString BoosterText = QStringLiteral(QT_TRANSLATE_NOOP(
    "Advice",
    "All of this Mosaigram will not fit into the message box of the MSN Messenger Instant "
    "Message Window Message Text-box.  If you use a program to boost your maximum message "
    "length to 1100 then this message will fit, otherwise you will need to reduce the size of "
    "the message to make the length of the results be below or equal to 400, or send it in "
    "seperate parts (Several individual Mosaigrams)."));
const QString TooLongText = QStringLiteral(QT_TRANSLATE_NOOP(
    "Advice",
    "All of this Mosaigram will not fit into the message box of the MSN Messenger Instant "
    "Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your "
    "maximum message length to 1100, you will need to reduce the length of your message to make "
    "the length of the results be below or equal to 1100 (if you are using a message booster), "
    "reduce the length of your message to make the length of the results be below or equal to "
    "400, or send it in seperate parts (Several individual Mosaigrams)."));
} // namespace Advice

namespace
{

// A pick outside 1..20 never comes from a picker or a preset; it writes no code rather than
// reading outside the catalogue.
QString codeForPick(int pick)
{
    return EmoticonCatalogue::isValidPosition(pick) ? EmoticonCatalogue::at(pick).code : QString();
}

// An emoticon code padded to a fixed size, so that writing one costs a single small copy of
// known size instead of a call per cell.
class PaddedCode
{
public:
    static constexpr qsizetype Room = 4; // every code in the catalogue fits

    explicit PaddedCode(const QString &code) : m_length(std::min(code.size(), Room))
    {
        Q_ASSERT(code.size() <= Room);
        std::copy_n(code.cbegin(), m_length, m_cells.begin());
    }

    // Writes the whole padded code and returns the end of the real one: the cells after it are
    // overwritten by what follows.
    QChar *writeTo(QChar *out) const
    {
        std::copy_n(m_cells.cbegin(), Room, out);
        return out + m_length;
    }

private:
    std::array<QChar, Room> m_cells{};
    qsizetype m_length;
};

// Writes the grid with every "0" replaced by the background code and every "1" by the
// foreground code, and counts both.
void writeCodes(const QString &gridText, const QString &backgroundCode,
                const QString &foregroundCode, ResultSummary &summary)
{
    const PaddedCode background(backgroundCode);
    const PaddedCode foreground(foregroundCode);
    QString &result = summary.ResultText;
    result.resize(gridText.size() * PaddedCode::Room);
    QChar *const start = result.data();
    QChar *out = start;
    for (QChar cell : gridText) {
        if (cell == u'0') {
            out = background.writeTo(out);
            ++summary.BackgroundUsed;
        } else if (cell == u'1') {
            out = foreground.writeTo(out);
            ++summary.ForegroundUsed;
        } else {
            *out++ = cell;
        }
    }
    result.truncate(out - start);
}

// The advice as one text, made once per verdict: every result carries it.
QString adviceFor(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal: {
        static const QString fitAndWrap =
            Advice::FitText + AdviceParagraphBreak + Advice::WrapWarning;
        return fitAndWrap;
    }
    case Fit::FitsBoosted:
        return Advice::BoosterText;
    case Fit::TooLong:
        return Advice::TooLongText;
    }
    return {};
}

} // namespace

QStringList adviceParagraphs(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal:
        return {Advice::FitText, Advice::WrapWarning};
    case Fit::FitsBoosted:
        return {Advice::BoosterText};
    case Fit::TooLong:
        return {Advice::TooLongText};
    }
    return {};
}

Fit fitForLength(int resultLength)
{
    if (resultLength <= NormalMessageLimit)
        return Fit::FitsNormal;
    if (resultLength <= BoostedMessageLimit)
        return Fit::FitsBoosted;
    return Fit::TooLong;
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
                            int backgroundPick, int foregroundPick)
{
    const QString backgroundCode = codeForPick(backgroundPick);
    const QString foregroundCode = codeForPick(foregroundPick);

    ResultSummary summary;
    writeCodes(gridText, backgroundCode, foregroundCode, summary);
    summary.ResultLength = static_cast<int>(summary.ResultText.size());
    summary.TotalUsed = summary.BackgroundUsed + summary.ForegroundUsed;
    summary.UnrecognisedText =
        unrecognised.isEmpty() ? QStringLiteral("{none}") : unrecognised + u'\'';
    summary.Verdict = fitForLength(summary.ResultLength);
    summary.AdviceText = adviceFor(summary.Verdict);
    return summary;
}
