// The main window as it opens: its state, controls, places, captions, focus order and menus.
#include "mainwindowtestsupport.h"

class MainWindowLayoutTest : public MainWindowTestBase
{
    Q_OBJECT

private slots:
    // Checks the window's first state right after start(): the title and version agree, the stage
    // and both picks are empty, and the text box and Go are usable while Clear is not. Preview is
    // off, focus is in the text box, the counters read 0, the result is empty and no message box
    // was raised.
    void startsInTheTypingState()
    {
        ProgramFixture program;
        Main &main = program.start();

        QCOMPARE(main.windowTitle(), QStringLiteral("Mosaigram Generator v1.3.5"));
        // AppVersion is checked beside the title so that the version and the title text cannot
        // drift apart unnoticed.
        QCOMPARE(main.AppVersion(), QStringLiteral("1.3.5"));
        QCOMPARE(main.AppStage(), QString());
        QCOMPARE(main.CurrentBG(), QString());
        QCOMPARE(main.CurrentFG(), QString());
        QVERIFY(transText(main)->isEnabled());
        QVERIFY(goBtn(main)->isEnabled());
        // Clear starts disabled with the box empty; focusMovesInTheDrawnOrder types one character
        // so that Clear joins the tab order.
        QVERIFY(!clearBtn(main)->isEnabled());
        QVERIFY(!main.previewChecked());
        QCOMPARE(main.focusWidget(), transText(main));
        // The five count boxes start at "0", while UnRecogBox and InfoBox start at "{none}"
        // instead.
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"})
            QCOMPARE(text(program, name), QStringLiteral("0"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), QString());
        // messages lists the message boxes raised through the fixture's platform; an empty list
        // means opening raised none.
        QVERIFY(program.platform.messages.isEmpty());
    }

    // Each row gives the raw stored background and foreground positions and the picker texts
    // expected after start. The last four rows all fall back to the same pair as an empty store.
    void selectsTheStoredDefaultPicks_data()
    {
        QTest::addColumn<QString>("storedBG");
        QTest::addColumn<QString>("storedFG");
        QTest::addColumn<QString>("shownBG");
        QTest::addColumn<QString>("shownFG");

        const QString nothing; // empty: not stored at all
        QTest::newRow("empty store") << nothing << nothing << "Open-mouthed smiley"
                                     << "Angry smiley";
        // Positions are 1-based: a picker's item at index position - 1 is the entry at that
        // position, so a stored "20" selects index 19.
        QTest::newRow("stored picks") << "20"
                                      << "3"
                                      << "Thumbs up"
                                      << "Hot smiley";
        // Leading blanks are ignored, so " 14" is read as position 14.
        QTest::newRow("leading blanks") << "  12"
                                        << " 14"
                                        << "Devil"
                                        << "Crying face";
        // 0 and -3 lie below the first position and fall back to the defaults.
        QTest::newRow("below the catalogue") << "0"
                                             << "-3"
                                             << "Open-mouthed smiley"
                                             << "Angry smiley";
        // 20 is accepted and 21 falls back, so the valid range ends at 20; an overly large number
        // falls back the same way.
        QTest::newRow("beyond the catalogue") << "21"
                                              << "100000"
                                              << "Open-mouthed smiley"
                                              << "Angry smiley";
        // Text that is not a whole number, a decimal included, is not read as a position and falls
        // back.
        QTest::newRow("not a position") << "abc"
                                        << "6.5"
                                        << "Open-mouthed smiley"
                                        << "Angry smiley";
    }

    void selectsTheStoredDefaultPicks()
    {
        QFETCH(QString, storedBG);
        QFETCH(QString, storedFG);
        QFETCH(QString, shownBG);
        QFETCH(QString, shownFG);

        ProgramFixture program;
        // isNull separates "not stored" from any given string, since the empty-store row passes a
        // default-constructed QString. The values are stored before start() so the window finds
        // them as it opens.
        if (!storedBG.isNull())
            TemporarySettings::store(SettingsKeys::DefBGEmoti, storedBG);
        if (!storedFG.isNull())
            TemporarySettings::store(SettingsKeys::DefFGEmoti, storedFG);
        program.start();

        QCOMPARE(program.find<QComboBox>(QStringLiteral("BGCombo"))->currentText(), shownBG);
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentText(), shownFG);
    }

    // Both pickers must be fixed lists with 19-pixel icons, holding one item per catalogue entry
    // in position order, each with its name and a non-null picture.
    void pickersListTheCatalogueWithPictures()
    {
        ProgramFixture program;
        program.start();
        for (const char16_t *name : {u"FGCombo", u"BGCombo"}) {
            auto *picker = program.find<QComboBox>(QString::fromUtf16(name));
            QVERIFY(!picker->isEditable());
            QCOMPARE(picker->iconSize(), QSize(19, 19));
            QCOMPARE(picker->count(), EmoticonCatalogue::Count);
            for (const Emoticon &entry : EmoticonCatalogue::entries()) {
                // Entry positions start at 1 and picker indexes at 0, hence the - 1.
                QCOMPARE(picker->itemText(entry.position - 1), entry.name);
                QVERIFY(!picker->itemIcon(entry.position - 1).isNull());
            }
        }
    }

    void windowHasItsFixedShape()
    {
        ProgramFixture program;
        Main &main = program.start();

        QWidget *client = main.centralWidget();
        // 609 × 402 is the client area alone; the next check places it directly under the menu
        // bar's last pixel row.
        QCOMPARE(client->size(), QSize(609, 402));
        QCOMPARE(client->y(), main.menuBar()->geometry().bottom() + 1);
        // Equal minimum and maximum sizes fix the window's size. The flags allow minimizing but
        // not maximizing.
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QCOMPARE(main.size(), main.minimumSize());
        QVERIFY(main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!main.windowIcon().isNull());
        const QPoint screenCentre = main.screen()->availableGeometry().center();
        // One pixel either way allows for rounding when an odd difference is halved to centre the
        // window on the available screen area.
        QVERIFY(qAbs(main.geometry().center().x() - screenCentre.x()) <= 1);
        QVERIFY(qAbs(main.geometry().center().y() - screenCentre.y()) <= 1);
    }

    // Each row is a control's name, its class and its place in twips, relative to its parent. The
    // test divides by 15 to get pixels, so ClearBtn at 120, 1800, 735, 375 must sit at 8, 120 and
    // be 49 × 25.
    void controlsStandWhereDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("twips"); // left, top, width, height in twips
        auto row = [](const char *name, const char *kind, int left, int top, int width,
                      int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << QRect(left, top, width, height);
        };
        // Frame rows lie on the client area. The rows after each frame give positions inside a
        // frame, so ResText's 120, 240 is measured from its frame's corner.
        row("TextFrame", "QGroupBox", 120, 120, 4215, 2295);
        row("TransText", "QPlainTextEdit", 120, 240, 3975, 1455);
        row("ClearBtn", "QPushButton", 120, 1800, 735, 375);
        row("PresetBtn", "QPushButton", 960, 1800, 1095, 375);
        row("GoBtn", "QPushButton", 2160, 1800, 1935, 375);
        row("ResFrame", "QGroupBox", 4440, 120, 4575, 3615);
        row("ResText", "QPlainTextEdit", 120, 240, 4335, 3255);
        row("EmotiFrame", "QGroupBox", 120, 2520, 4215, 1215);
        row("Label1", "QLabel", 135, 315, 1575, 255);
        row("FGCombo", "QComboBox", 1800, 240, 2295, 375);
        row("Label2", "QLabel", 135, 780, 1635, 255);
        row("BGCombo", "QComboBox", 1800, 720, 2295, 375);
        row("StatsFrame", "QGroupBox", 120, 3840, 8895, 2055);
        row("TxtLengthLabel", "QLabel", 120, 240, 855, 255);
        row("TxtLengthBox", "QLineEdit", 2280, 240, 975, 285);
        row("ResLengthLabel", "QLabel", 120, 600, 1095, 255);
        row("ResLengthBox", "QLineEdit", 2280, 600, 975, 285);
        row("TtlEmotiUsedLabel", "QLabel", 120, 960, 1695, 255);
        row("TtlEmotiUsedBox", "QLineEdit", 2280, 960, 975, 285);
        row("EmotiBGUsedLabel", "QLabel", 120, 1320, 2175, 255);
        row("EmotiBGUsedBox", "QLineEdit", 2280, 1320, 975, 285);
        row("EmotiFGUsedLabel", "QLabel", 120, 1680, 2055, 255);
        row("EmotiFGUsedBox", "QLineEdit", 2280, 1680, 975, 285);
        row("UnRecogLabel", "QLabel", 3480, 240, 1935, 255);
        row("UnRecogBox", "QLineEdit", 5400, 240, 3375, 285);
        row("InfoLabel", "QLabel", 3480, 600, 855, 255);
        row("InfoBox", "QPlainTextEdit", 3480, 840, 5295, 1095);
    }

    void controlsStandWhereDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, twips);

        ProgramFixture program;
        program.start();
        // A name with no matching widget fails here with a clear message instead of crashing on
        // the next line.
        QWidget *control = program.find<QWidget>(name);
        QVERIFY(control != nullptr);
        // inherits compares class names from the meta-object, so a subclass of the named class
        // also passes.
        QVERIFY(control->inherits(kind.toLatin1().constData()));
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        QCOMPARE(control->geometry(), pixels);
        // Frames lie on the client area, everything else in its frame.
        QWidget *expectedParent = kind == QLatin1String("QGroupBox") ? program.main->centralWidget()
                                                                     : control->parentWidget();
        QCOMPARE(control->parentWidget(), expectedParent);
        // Every control other than a frame must sit inside some QGroupBox, though which frame it
        // is is not compared.
        if (kind != QLatin1String("QGroupBox"))
            QVERIFY(qobject_cast<QGroupBox *>(control->parentWidget()) != nullptr);
    }

    // The six display boxes must be disabled and unreachable by focus, yet keep the normal text
    // colour so their values stay readable.
    void displayBoxesAreShownButNotUsable()
    {
        ProgramFixture program;
        program.start();
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox", u"UnRecogBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            QVERIFY(!box->isEnabled());
            // NoFocus keeps these boxes out of the tab order, so they never appear in
            // focusMovesInTheDrawnOrder's list.
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            // Readable: the disabled box keeps the normal text colour.
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                     box->palette().color(QPalette::Active, QPalette::Text));
        }
        // The alignment is masked to its horizontal bits so a vertical flag does not affect the
        // comparison. UnRecogBox must be left-aligned and ResLengthBox centred.
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("UnRecogBox"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("ResLengthBox"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    // Walks the focus chain once round, starting and ending at ResText, and keeps only the widgets
    // a Tab press would stop at.
    void focusMovesInTheDrawnOrder()
    {
        ProgramFixture program;
        program.start();
        type(program, QStringLiteral("x")); // Clear takes the focus only when enabled
        QWidget *first = program.find<QWidget>(QStringLiteral("ResText"));
        QStringList order;
        QWidget *widget = first;
        do {
            // Disabled, hidden or click-only widgets stay in the chain but Tab skips them. This
            // leaves out the display boxes and, before anything is typed, Clear.
            if (widget->isEnabled() && widget->isVisible() &&
                (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, QStringList({QStringLiteral("ResText"), QStringLiteral("TransText"),
                                     QStringLiteral("GoBtn"), QStringLiteral("FGCombo"),
                                     QStringLiteral("BGCombo"), QStringLiteral("InfoBox"),
                                     QStringLiteral("PresetBtn"), QStringLiteral("ClearBtn")}));
    }

    // Each expected list holds the menu's object name and title, then each item's object name and
    // text in order, with "-" standing for a separator.
    void menusCarryTheirItems()
    {
        ProgramFixture program;
        program.start();
        const QList<QStringList> expected = {
            {QStringLiteral("FileMenu"), QStringLiteral("&File"), QStringLiteral("FileMenu_Share"),
             QStringLiteral("&Share..."), QStringLiteral("-"), QStringLiteral("FileMenu_Quit"),
             QStringLiteral("&Quit")},
            {QStringLiteral("ViewMenu"), QStringLiteral("&View"), QStringLiteral("ViewMenu_Prev"),
             QStringLiteral("&Preview"), QStringLiteral("ViewMenu_Opt"),
             QStringLiteral("&Options")},
            {QStringLiteral("HelpMenu"), QStringLiteral("&Help"), QStringLiteral("HelpMenu_Abt"),
             QStringLiteral("&About")},
        };
        const QList<QAction *> menus = program.main->menuBar()->actions();
        // Comparing counts first catches an extra or missing menu before expected is indexed by m.
        QCOMPARE(menus.size(), expected.size());
        for (qsizetype m = 0; m < menus.size(); ++m) {
            QMenu *menu = menus[m]->menu();
            QStringList shown = {menu->objectName(), menu->title()};
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    shown << QStringLiteral("-");
                else
                    shown << item->objectName() << item->text();
            }
            QCOMPARE(shown, expected[m]);
        }
        // Preview is checkable and starts unchecked, in line with previewChecked() being false at
        // start.
        auto *preview = program.find<QAction>(QStringLiteral("ViewMenu_Prev"));
        QVERIFY(preview->isCheckable());
        QVERIFY(!preview->isChecked());
    }

    void everyCaptionFitsItsControl()
    {
        ProgramFixture program;
        program.start();
        // Each caption is measured in its control's own font, with access marks removed since "&"
        // is not drawn. Its width and one line's height must both fit the room given, and a
        // failure reports the control and both sizes.
        const auto fits = [](QWidget *control, const QString &caption, const QRect &room) {
            const QFontMetrics metrics(control->font());
            const int width = metrics.horizontalAdvance(withoutAccessMarks(caption));
            QVERIFY2(width <= room.width() && metrics.height() <= room.height(),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                    .arg(control->objectName(), caption)
                                    .arg(width)
                                    .arg(metrics.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        };

        for (QLabel *label : program.main->findChildren<QLabel *>())
            fits(label, label->text(), label->contentsRect());
        for (QPushButton *button : program.main->findChildren<QPushButton *>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            fits(button, button->text(), room);
        }
        for (QGroupBox *frame : program.main->findChildren<QGroupBox *>())
            fits(frame, frame->title(), frame->rect().adjusted(6, 0, -6, 0));
        // The closed pickers show every emoticon's name whole beside its picture.
        for (QComboBox *picker : program.main->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(picker);
            option.iconSize = picker->iconSize();
            const QRect field = picker->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker);
            // The closed picker draws its 19-pixel icon at the left of the edit field with a
            // 4-pixel gap. The name therefore has 23 pixels less than the field, and every item's
            // name must fit in what remains.
            const QRect room = field.adjusted(picker->iconSize().width() + 4, 0, 0, 0);
            for (int item = 0; item < picker->count(); ++item)
                fits(picker, picker->itemText(item), room);
        }
    }
};

// QTEST_MAIN builds the application and runs each private slot, calling a slot's _data function
// first to supply its rows.
QTEST_MAIN(MainWindowLayoutTest)
#include "tst_main_layout.moc"
