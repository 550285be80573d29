/*
 * Checks that emoticon picture 1 is built into the program at 19 × 19 pixels.
 */
#include "uitestsupport.h"

class SmokeTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreCompiledIn()
    {
        QCOMPARE(EmoticonPictures::picture(1).size(), QSize(19, 19));
    }
};

QTEST_MAIN(SmokeTest)
#include "tst_smoke.moc"
