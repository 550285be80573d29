/*
 * Tests the emoticon catalogue's lookups and the leading-number reader they lean on. A code is
 * matched against the table regardless of case and yields a 1-based position, or 0 when nothing
 * matches. Text yields a position only when it reads as a whole number within the table. The entry
 * table itself is checked for position order, codes that stay distinct after upper-casing, and the
 * names at the two default positions.
 */
#include "emoticon.h"
#include "numbertext.h"

#include <QSet>
#include <QtTest>

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void findsPositionOfCode_data();
    void findsPositionOfCode();
    void readsPositionFromText_data();
    void readsPositionFromText();
    void codesAreDistinctWithoutRegardToCase();
    void readsNumberAtStartOfText_data();
    void readsNumberAtStartOfText();
};

void CatalogueTest::findsPositionOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");

    // Positions count from 1; 0 is kept as the answer for a code that matches nothing.
    QTest::newRow("first") << ":D" << 1;
    QTest::newRow("default foreground") << ":@" << 6;
    QTest::newRow("last") << "(Y)" << 20;
    // Matching ignores case, so "(y)" finds the same entry as "(Y)".
    QTest::newRow("lower case") << "(y)" << 20;
    QTest::newRow("lower case letter code") << ":p" << 9;
    QTest::newRow("with a digit") << "(6)" << 12;
    QTest::newRow("with an apostrophe") << ":'(" << 14;
    QTest::newRow("unknown") << ":X" << 0;
    // The code must match exactly: a trailing blank is not trimmed and finds nothing.
    QTest::newRow("trailing blank") << ":@ " << 0;
    QTest::newRow("empty") << "" << 0;
}

void CatalogueTest::findsPositionOfCode()
{
    QFETCH(QString, code);
    QFETCH(int, position);
    QCOMPARE(EmoticonCatalogue::positionOfCode(code), position);
    // For a hit, the entry at that position must carry the same code up to case, so the lookup and
    // at() agree on numbering.
    if (position != 0)
        QCOMPARE(EmoticonCatalogue::at(position).code.toUpper(), code.toUpper());
}

void CatalogueTest::readsPositionFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("1") << "1" << 1;
    QTest::newRow("20") << "20" << 20;
    QTest::newRow("leading blank") << " 15" << 15;
    // A whole number written with a fraction part is accepted, while "2.5" below is refused: the
    // value must be whole.
    QTest::newRow("whole fraction") << "6.0" << 6;
    QTest::newRow("0") << "0" << 0;
    // 20 is the last position, so 21 is out of range and reads as 0, the same as "no position".
    QTest::newRow("21") << "21" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("fraction") << "2.5" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void CatalogueTest::readsPositionFromText()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(EmoticonCatalogue::positionFromText(text), position);
}

void CatalogueTest::codesAreDistinctWithoutRegardToCase()
{
    const QList<Emoticon> &entries = EmoticonCatalogue::entries();
    // Every entry's position must equal its index plus one, and upper-cased codes go into a set;
    // two codes that differ only in case would shrink the set below Count.
    QCOMPARE(entries.size(), EmoticonCatalogue::Count);
    QSet<QString> codes;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].position, i + 1);
        codes.insert(entries[i].code.toUpper());
    }
    QCOMPARE(codes.size(), EmoticonCatalogue::Count);
    // The default foreground is position 6, the code ":@" in findsPositionOfCode_data.
    QCOMPARE(EmoticonCatalogue::at(EmoticonCatalogue::DefaultForeground).name,
             QStringLiteral("Angry smiley"));
    QCOMPARE(EmoticonCatalogue::at(EmoticonCatalogue::DefaultBackground).name,
             QStringLiteral("Open-mouthed smiley"));
}

void CatalogueTest::readsNumberAtStartOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digit") << "5" << 5.0;
    QTest::newRow("leading blank") << " 1" << 1.0;
    QTest::newRow("leading tab") << "\t7" << 7.0;
    QTest::newRow("largest colour") << "16777215" << 16777215.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+2" << 2.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    // Reading stops at the first character that cannot continue the number, so "12abc" gives 12.
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An "e" with no digits after it is not taken as an exponent, so "1e" reads as 1.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    // A blank after the sign ends the number before any digit, so the result is 0.
    QTest::newRow("blank after sign") << "- 1" << 0.0;
}

void CatalogueTest::readsNumberAtStartOfText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberFromText(text), value);
}

// The catalogue needs no application object, so the tests run without QApplication.
QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
