/*
 * Checks that ComputeResult turns a grid of '0' and '1' cells into emoticon codes, counts each
 * kind of cell, judges the length against the 400- and 1100-character limits and reports
 * unrecognised characters. Each case calls ComputeResult once and compares fields of its
 * ResultSummary. The preset cases first load a stored preset into a MessageGrid with loadPreset,
 * then pass that grid and the returned picks to ComputeResult.
 */
#include "emoticon.h"
#include "presets.h"
#include "result.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class ResultTest : public QObject
{
    Q_OBJECT

private slots:
    void writesEmoticonCodes_data();
    void writesEmoticonCodes();
    void judgesLengthAgainstMessageLimits_data();
    void judgesLengthAgainstMessageLimits();
    void reportsUnrecognisedCharacters();
    void emptyGridGivesEmptyResult();
    void presetsGiveTheirKnownResults_data();
    void presetsGiveTheirKnownResults();
    void unusedPresetSlotsAreEmpty();
};

void ResultTest::writesEmoticonCodes_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("backgroundPick");
    QTest::addColumn<QString>("foregroundPick");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("foreground");

    // '0' cells take the background code and '1' cells the foreground code. With pick 1 as ":D"
    // and pick 20 as "(Y)", the row "01" gives ":D(Y)". The CR LF between rows is kept, so the
    // text is 5 + 2 + 5 = 12 characters.
    QTest::newRow("two rows") << "01\r\n10"
                              << "1"
                              << "20"
                              << ":D(Y)\r\n(Y):D" << 2 << 2;
    // Digits and apostrophes inside a code such as "(6)" or ":'(" are written as they are and not
    // read as cells.
    QTest::newRow("codes with a digit and an apostrophe") << "0110"
                                                          << "12"
                                                          << "14"
                                                          << "(6):'(:'((6)" << 2 << 2;
    // positionFromText accepts a pick with a leading blank, so " 6" still selects ":@".
    QTest::newRow("picks with leading blanks") << "10"
                                               << " 1"
                                               << " 6"
                                               << ":@:D" << 1 << 1;
    // Any other character, even a lone CR, is copied unchanged and counted in neither total.
    QTest::newRow("other characters copied") << "0x1\r"
                                             << "1"
                                             << "6"
                                             << ":Dx:@\r" << 1 << 1;
}

void ResultTest::writesEmoticonCodes()
{
    QFETCH(QString, grid);
    QFETCH(QString, backgroundPick);
    QFETCH(QString, foregroundPick);
    QFETCH(QString, expected);
    QFETCH(int, background);
    QFETCH(int, foreground);

    const ResultSummary summary =
        ComputeResult(grid, {}, EmoticonCatalogue::positionFromText(backgroundPick),
                      EmoticonCatalogue::positionFromText(foregroundPick));
    QCOMPARE(summary.ResultText, expected);
    QCOMPARE(summary.ResultLength, expected.size());
    QCOMPARE(summary.BackgroundUsed, background);
    QCOMPARE(summary.ForegroundUsed, foreground);
    QCOMPARE(summary.TotalUsed, background + foreground);
}

void ResultTest::judgesLengthAgainstMessageLimits_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("length");
    QTest::addColumn<Fit>("verdict");
    QTest::addColumn<QString>("advice");

    // ":D" is two characters and "(Y)" three, so any length can be reached.
    const QString normalAdvice = Advice::FitText + u"\r\n\r\n"_s + Advice::WrapWarning;
    // 200 background cells of two characters reach exactly 400, the top of the normal range. Its
    // advice is the fit text and the wrap warning, separated by a blank line.
    QTest::newRow("400") << QString(200, u'0') << 400 << Fit::FitsNormal << normalAdvice;
    // 199 × 2 + 3 = 401, the first length that needs the boosted limit.
    QTest::newRow("401") << QString(199, u'0') + u'1' << 401 << Fit::FitsBoosted
                         << Advice::BoosterText;
    QTest::newRow("1100") << QString(550, u'0') << 1100 << Fit::FitsBoosted << Advice::BoosterText;
    // 549 × 2 + 3 = 1101, one past the largest length still judged FitsBoosted.
    QTest::newRow("1101") << QString(549, u'0') + u'1' << 1101 << Fit::TooLong
                          << Advice::TooLongText;
}

void ResultTest::judgesLengthAgainstMessageLimits()
{
    QFETCH(QString, grid);
    QFETCH(int, length);
    QFETCH(Fit, verdict);
    QFETCH(QString, advice);

    const ResultSummary summary = ComputeResult(grid, {}, 1, 20);
    QCOMPARE(summary.ResultLength, length);
    QCOMPARE(summary.Verdict, verdict);
    QCOMPARE(summary.AdviceText, advice);
}

void ResultTest::reportsUnrecognisedCharacters()
{
    // The unrecognised text comes back with a closing apostrophe added, so "'!', '?" becomes "'!',
    // '?'". An empty string is reported as "{none}".
    QCOMPARE(ComputeResult(u"0"_s, u"'!', '?"_s, 1, 6).UnrecognisedText, u"'!', '?'"_s);
    QCOMPARE(ComputeResult(u"0"_s, {}, 1, 6).UnrecognisedText, u"{none}"_s);
}

void ResultTest::emptyGridGivesEmptyResult()
{
    const ResultSummary summary = ComputeResult({}, {}, 1, 6);
    QCOMPARE(summary.ResultText, QString());
    QCOMPARE(summary.ResultLength, 0);
    QCOMPARE(summary.TotalUsed, 0);
    QCOMPARE(summary.Verdict, Fit::FitsNormal);
    QCOMPARE(summary.UnrecognisedText, u"{none}"_s);
}

void ResultTest::presetsGiveTheirKnownResults_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("backgroundCode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");

    // Every preset picks foreground 15, whose code is three characters: 62 × 2 + 37 × 3 plus 8
    // two-character line breaks gives 251 for the 11 by 9 heart.
    QTest::newRow("1") << 1 << "Big love heart"
                       << ":D" << 11 << 9 << 251 << 37 << 62;
    QTest::newRow("2") << 2 << "LOL (Surprised)"
                       << ":O" << 16 << 6 << 228 << 26 << 70;
    QTest::newRow("3") << 3 << "LOL (Funny)"
                       << ":D" << 16 << 6 << 228 << 26 << 70;
}

void ResultTest::presetsGiveTheirKnownResults()
{
    QFETCH(int, slot);
    QFETCH(QString, description);
    QFETCH(QString, backgroundCode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, length);
    QFETCH(int, foreground);
    QFETCH(int, background);

    const Preset &preset = PresetTable::slot(slot);
    QCOMPARE(preset.Description, description);

    MessageGrid grid;
    // A leftover unrecognised string is planted first, so the test can show that loadPreset clears
    // it.
    grid.Unrecognised = u"'!"_s;
    const PresetPicks picks = loadPreset(grid, preset.PresetRows, preset.PresetBG, preset.PresetFG,
                                         preset.PresetWidth, preset.PresetHeight);
    QCOMPARE(grid.GridWidth, width);
    QCOMPARE(grid.GridHeight, height);
    QCOMPARE(grid.GridText, preset.PresetRows);
    QVERIFY(grid.Unrecognised.isEmpty());
    QCOMPARE(picks.foreground, 15);

    const ResultSummary summary =
        ComputeResult(grid.GridText, grid.Unrecognised, picks.background, picks.foreground);
    const QStringList lines = summary.ResultText.split(u"\r\n"_s);
    QCOMPARE(lines.size(), height);
    QCOMPARE(lines.first(), backgroundCode.repeated(width));
    QCOMPARE(summary.ResultLength, length);
    QCOMPARE(summary.ForegroundUsed, foreground);
    QCOMPARE(summary.BackgroundUsed, background);
    // Every cell is counted once, so the two totals add up to width times height.
    QCOMPARE(summary.TotalUsed, width * height);
    QCOMPARE(summary.UnrecognisedText, u"{none}"_s);
    QCOMPARE(summary.Verdict, Fit::FitsNormal);
}

void ResultTest::unusedPresetSlotsAreEmpty()
{
    // Slot 0, slot 4 and the highest slot index hold no preset.
    for (int slot : {0, 4, PresetTable::Slots - 1})
        QVERIFY(PresetTable::slot(slot).isEmpty());
}

QTEST_APPLESS_MAIN(ResultTest)
#include "tst_result.moc"
