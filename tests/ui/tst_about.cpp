/*
 * Tests the About window that Help, "&About" opens in place of the main window, which hides while
 * it is open and comes back once it closes. Each test gets a fresh program in init, drops it in
 * cleanup and opens the window through openAbout, so no window or platform record carries over
 * between tests. The link buttons go through the fake platform: openUrlSucceeds and
 * openUrlAnswersLater choose how an opening turns out, and openedUrls and messages record what was
 * asked for and what the user was told.
 */
#include "aboutfrm.h"
#include "presetaboutsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

class AboutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;

    // Chooses Help, "&About" and waits until the About window is shown.
    AboutFrm *openAbout()
    {
        program->find<QAction>(QStringLiteral("HelpMenu_Abt"))->trigger();
        AboutFrm *about = findTopLevel<AboutFrm>();
        // Gives nullptr when the action opened no About window or it was never exposed, so each
        // test's QVERIFY(about) stops there instead of using a missing window.
        if (about == nullptr || !QTest::qWaitForWindowExposed(about))
            return nullptr;
        return about;
    }

    // Finds a child by object name; callers use the result unchecked, so every name passed must
    // match a child of the window.
    template <typename T> static T *control(AboutFrm *about, const char *name)
    {
        return about->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        program = std::make_unique<ProgramFixture>();
        program->start();
        // Waiting for the main window to be active first gives the later focus and visibility
        // checks a settled starting point.
        QVERIFY(QTest::qWaitForWindowActive(program->main.get()));
    }
    void cleanup() { program.reset(); }

    void opensInPlaceOfTheMainWindow()
    {
        AboutFrm *about = openAbout();
        QVERIFY(about);
        QVERIFY(!program->main->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->size(), QSize(400, 352));
        // Equal minimum and maximum sizes keep the window from being resized, and without the
        // min/max hint it has no buttons for that either.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(about, "OKBtn"));
        // tabOrderFrom lists its starting widget only when it is enabled and takes Tab focus, so
        // OK coming first shows it is a tab stop.
        QCOMPARE(tabOrderFrom(control<QPushButton>(about, "OKBtn")).first(),
                 QStringLiteral("OKBtn"));
        verifyNoDefaultButton(*about);
        verifyCaptionsFit(*about);
    }

    void showsTheCredits()
    {
        AboutFrm *about = openAbout();
        QVERIFY(about);
        QCOMPARE(control<QLabel>(about, "DescLabel")->text(),
                 QStringLiteral("Mosaigram Generator Program Version ") +
                     program->main->AppVersion());
        QVERIFY(control<QLabel>(about, "DescLabel")->font().bold());
        // The authors' caption joins two names with an ampersand that shows as one.
        const QString authors = control<QLabel>(about, "CreateLabel")->text();
        QVERIFY(authors.startsWith(QStringLiteral("Authors : ")));
        QCOMPARE(authors.count(u'&'), 1);
        QVERIFY(!authors.contains(QStringLiteral("&&")));

        const QPlainTextEdit *thanks = control<QPlainTextEdit>(about, "ThanksBox");
        QVERIFY(thanks->isReadOnly());
        // Split on newlines there are nine lines; only the two headings and the blank line between
        // them are pinned.
        const QStringList lines = thanks->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("+ Beta Manager :"));
        QVERIFY(lines.at(2).isEmpty());
        QCOMPARE(lines.at(3), QStringLiteral("+ Beta Testers :"));
    }

    // The banner is drawn: 400 x 100, dark blue with white lettering.
    void logoIsTheProgramsBanner()
    {
        AboutFrm *about = openAbout();
        QVERIFY(about);
        const QImage logo = control<QLabel>(about, "LogoPic")->pixmap().toImage();
        QCOMPARE(logo.size(), QSize(400, 100));
        int dark = 0;
        int white = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const QColor colour = logo.pixelColor(x, y);
                // A pixel is dark blue when blue exceeds red by more than 30 and its HSV value is
                // under 180, e.g. (20, 30, 120); otherwise it is white when its lightness is over
                // 240, e.g. (250, 250, 250).
                if (colour.blue() > colour.red() + 30 && colour.value() < 180)
                    ++dark;
                else if (colour.lightness() > 240)
                    ++white;
            }
        }
        const int area = logo.width() * logo.height();
        // For 400 x 100 = 40000 pixels this needs more than 26666 dark ones and more than 2000
        // white ones.
        QVERIFY2(dark > area * 2 / 3, "mostly dark blue");
        QVERIFY2(white > area / 20, "with white lettering");
    }

    void disabledButtonsDoNothing()
    {
        AboutFrm *about = openAbout();
        QVERIFY(about);
        for (const char *name : {"UpdateBtn", "FAQBtn"}) {
            QPushButton *button = control<QPushButton>(about, name);
            QVERIFY(!button->isEnabled());
            // A disabled button ignores the click, so neither platform record may grow.
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(program->platform.openedUrls.isEmpty());
        QVERIFY(program->platform.messages.isEmpty());
        QVERIFY(about->isVisible());
    }

    void linkButtonsOpenTheSitesPages_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        // Addresses are built on AboutFrm::SiteAddress so the rows follow it; the title is the
        // caption of the message shown when opening fails.
        const QString site = AboutFrm::SiteAddress;
        QTest::newRow("online") << QByteArray("OnlineBtn")
                                << site + QStringLiteral("mosaigram.html")
                                << QStringLiteral("Mosaigram Online Generator");
        QTest::newRow("FAQ") << QByteArray("FAQBtn") << site + QStringLiteral("mosaigram/faq.html")
                             << QStringLiteral("FAQ");
        QTest::newRow("forums") << QByteArray("ForumBtn") << site + QStringLiteral("forums/")
                                << QStringLiteral("Parlourbay Forums");
        QTest::newRow("web-site") << QByteArray("WebBtn") << site
                                  << QStringLiteral("Parlourbay Web-site");
    }
    void linkButtonsOpenTheSitesPages()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, address);
        QFETCH(QString, title);
        // Nobody is sent to a real site by accident.
        QVERIFY(
            AboutFrm::SiteAddress.startsWith(QStringLiteral("https://www.parlourbay.example/")));

        AboutFrm *about = openAbout();
        QVERIFY(about);
        QPushButton *link = control<QPushButton>(about, button.constData());
        // The FAQ button is greyed, but its action is the same as the others'.
        link->setEnabled(true);

        // With success reported, the click must record exactly one address and tell the user
        // nothing.
        program->platform.openUrlSucceeds = true;
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(program->platform.openedUrls, QStringList{address});
        QVERIFY(program->platform.messages.isEmpty());

        // Without a browser the user is told the address; the window stays open.
        program->platform.openUrlSucceeds = false;
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(program->platform.messages.size(), 1);
        const FakePlatform::Message message = program->platform.messages.first();
        QCOMPARE(message.title, title);
        QCOMPARE(message.icon, Platform::MessageIcon::Information);
        // The message breaks lines with CR LF and ends with the address itself.
        QCOMPARE(message.text,
                 QStringLiteral("Internet Explorer was not found in its default location on your "
                                "computer system.\r\nThe web-site url is:\r\n\r\n") +
                     address);
        QVERIFY(about->isVisible());
        QVERIFY(!program->main->isVisible());
    }

    // The answer comes a few seconds after the click; the window is not held up meanwhile,
    // and a failure is told only while the window is still open.
    void aLateAnswerIsToldOnlyWhileTheWindowIsOpen_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("closedBy"); // "", "OK" (gone) or "closing" (not yet deleted)
        QTest::addColumn<bool>("told");
        QTest::newRow("failed, window open") << false << QString() << true;
        QTest::newRow("failed, window closed") << false << u"OK"_s << false;
        QTest::newRow("failed, window closing") << false << u"closing"_s << false;
        QTest::newRow("opened, window open") << true << QString() << false;
    }
    void aLateAnswerIsToldOnlyWhileTheWindowIsOpen()
    {
        QFETCH(bool, opened);
        QFETCH(QString, closedBy);
        QFETCH(bool, told);
        // The QPointer turns null once the window is deleted, which is how QTRY_VERIFY(!about)
        // sees it gone.
        QPointer<AboutFrm> about = openAbout();
        QVERIFY(about);
        // The fake now holds each request until answerOpening is given its index; 0 is the forum
        // request and 1 the web-site one, in click order.
        program->platform.openUrlAnswersLater = true;
        QTest::mouseClick(control<QPushButton>(about, "ForumBtn"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(about, "WebBtn"), Qt::LeftButton);
        // Both requests are recorded before either is answered, so the window waits for neither.
        QCOMPARE(program->platform.openedUrls.size(), 2);
        QVERIFY(program->platform.messages.isEmpty());
        QVERIFY(about->isVisible());

        if (closedBy == u"OK"_s) {
            QTest::mouseClick(control<QPushButton>(about, "OKBtn"), Qt::LeftButton);
            QTRY_VERIFY(!about);
        } else if (closedBy == u"closing"_s) {
            // close() alone leaves the window closing with its deletion still pending, so the
            // pointer is still set when the answer comes.
            about->close();
        }
        program->platform.answerOpening(0, opened);
        // Answering the same request a second time must add no message.
        program->platform.answerOpening(0, opened); // answered once only
        QCOMPARE(program->platform.messages.size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(program->platform.messages.first().title, u"Parlourbay Forums"_s);
            QVERIFY(program->platform.messages.first().text.endsWith(AboutFrm::SiteAddress +
                                                                     u"forums/"_s));
        }
        // A successful answer to the second request never adds a message, so the count stays at
        // what the first answer left.
        program->platform.answerOpening(1, true);
        QCOMPARE(program->platform.messages.size(), told ? 1 : 0);
    }

    void closingBringsTheMainWindowBack_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void closingBringsTheMainWindowBack()
    {
        QFETCH(bool, byCloseBox);
        QPointer<AboutFrm> about = openAbout();
        QVERIFY(about);
        if (byCloseBox)
            about->close();
        else
            QTest::mouseClick(control<QPushButton>(about, "OKBtn"), Qt::LeftButton);
        QTRY_VERIFY(!about);
        QVERIFY(program->main->isVisible());
        // Activation reaches the window asynchronously, hence the retrying check.
        QTRY_VERIFY(program->main->isActiveWindow());
    }

    void keyboard()
    {
        QPointer<AboutFrm> about = openAbout();
        QVERIFY(about);
        QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(about, "OKBtn"));
        // Escape presses no button; Enter presses the focused one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(about->isVisible());
        QWidget *thanks = control<QPlainTextEdit>(about, "ThanksBox");
        thanks->setFocus();
        // Return in the read-only thanks box must not close the window either, as no button is the
        // window's default.
        QTest::keyClick(thanks, Qt::Key_Return);
        QVERIFY(about->isVisible());
        control<QPushButton>(about, "OKBtn")->setFocus();
        // With OK focused, Return presses it, and the window deletes itself as clicking OK does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!about);
        QVERIFY(program->main->isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
