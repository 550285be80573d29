#include "qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace
{

constexpr std::chrono::milliseconds Grace = 400ms;

} // namespace

// The real platform's link opening, with a stand-in xdg-open first on the PATH.
class QtPlatformTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    QByteArray m_path;

    // Puts an xdg-open with the given shell body on the PATH (none when the body is empty).
    void installOpener(const QByteArray &body)
    {
        const QString opener = m_bin.filePath(u"xdg-open"_s);
        QFile::remove(opener);
        if (body.isEmpty())
            return;
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bin.isValid());
        m_path = qgetenv("PATH");
        // Only the stand-in: no real opener is ever started.
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    void cleanupTestCase() { qputenv("PATH", m_path); }

    void answersWhetherThePageWasOpened_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opener exits with an error") << QByteArray("exit 4") << false;
        QTest::newRow("opener crashes") << QByteArray("kill -9 $$") << false;
        QTest::newRow("no opener") << QByteArray() << false;
        QTest::newRow("opener exits without error") << QByteArray("exit 0") << true;
        QTest::newRow("opener still running") << QByteArray("/bin/sleep 2") << true;
    }

    void answersWhetherThePageWasOpened()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, opened);
        QFile::remove(m_bin.filePath(u"asked"_s));
        if (opener.isEmpty())
            installOpener({});
        else
            installOpener("echo \"$1\" > '" + QFile::encodeName(m_bin.filePath(u"asked"_s)) +
                          "'\n" + opener);

        QtPlatform platform(Grace);
        QObject context;
        std::optional<bool> answer;
        int answers = 0;
        QElapsedTimer clock;
        clock.start();
        platform.openUrl(u"https://www.parlourbay.example/forums/"_s, &context, [&](bool result) {
            answer = result;
            ++answers;
        });
        QVERIFY(!answer); // never while the window waits
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, opened);
        QVERIFY(clock.elapsed() < 1500); // within the grace time, not when the opener ends
        QTest::qWait(static_cast<int>(Grace.count()) + 200);
        QCOMPARE(answers, 1);
        if (!opener.isEmpty()) {
            QFile asked(m_bin.filePath(u"asked"_s));
            QVERIFY(asked.open(QIODevice::ReadOnly));
            QCOMPARE(asked.readAll(), QByteArray("https://www.parlourbay.example/forums/\n"));
        }
    }

    // A window that has gone by the time the answer is known hears nothing.
    void noAnswerOnceTheContextIsGone()
    {
        installOpener("exit 1");
        QtPlatform platform(Grace);
        auto context = std::make_unique<QObject>();
        bool answered = false;
        platform.openUrl(u"https://www.parlourbay.example/"_s, context.get(),
                         [&](bool) { answered = true; });
        context.reset();
        QTest::qWait(static_cast<int>(Grace.count()) + 300);
        QVERIFY(!answered);
    }
};

QTEST_MAIN(QtPlatformTest)
#include "tst_qtplatform.moc"
