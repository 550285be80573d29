#pragma once

// What the Options window's tests share: the stored keys, the messages and a fixture with the
// window open.

#include "emoticon.h"
#include "optionsfrm.h"
#include "previewtestsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

using namespace SettingsKeys;

const QString LoadError = QStringLiteral("An error was encountered while loading the settings.");
const QString SaveError = QStringLiteral("An error was encountered while saving the settings.");

const QStringList AllKeys = {DefFGEmoti,       DefBGEmoti,       ShowLeftSpace, ShowTopSpace,
                             SpaceBetweenLine, PrevBGColourRead, ExtendedChars};
// The keys of the check boxes, in the order checkStates shows them.
const QStringList CheckKeys = {ShowLeftSpace, ShowTopSpace, SpaceBetweenLine, ExtendedChars};

// The program with its main window on screen and an Options window opened over it.
struct OptionsFixture {
    ProgramFixture program;
    QPointer<OptionsFrm> window;

    // Stores the given options (in the given section of the settings) first, then opens the
    // window from the View menu.
    explicit OptionsFixture(const QList<std::pair<QString, QString>> &stored = {},
                            const QString &section = SettingsKeys::Section)
    {
        for (const auto &[key, value] : stored)
            QVERIFY(SaveSetting(SettingsKeys::Application, section, key, value));
        program.start();
        open();
    }

    void open()
    {
        program.find<QAction>(u"ViewMenu_Opt"_s)->trigger();
        window = findTopLevel<OptionsFrm>();
    }

    // The open window; a test that expects one stops here when there is none.
    OptionsFrm &frm() const
    {
        OptionsFrm *shown = window.data();
        if (shown == nullptr)
            qFatal("no Options window is open");
        return *shown;
    }

    template <typename T> T *control(const char *name) const
    {
        return frm().findChild<T *>(QString::fromLatin1(name));
    }
    QComboBox *picker(const char *name) const { return control<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(name); }
    // Clicks a button as the user does: on its own page, brought forward first.
    void click(const char *name) const
    {
        auto *button = control<QPushButton>(name);
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            if (frm().OptFrame(page)->isAncestorOf(button))
                frm().OptTabs()->setCurrentIndex(page);
        }
        button->click();
    }

    // Lets a closed window finish closing (it deletes itself).
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList storedValues() const
    {
        QStringList values;
        for (const QString &key : AllKeys)
            values << TemporarySettings::stored(key);
        return values;
    }
};

// The checks' states as "1" (checked), "0" (cleared) or "2" (greyed), left to right.
inline QString checkStates(const OptionsFixture &options)
{
    QString states;
    for (const char *name : {"ShowLeftCheck", "ShowTopCheck", "SpaceLineCheck", "ExtCharsCheck"}) {
        switch (options.check(name)->checkState()) {
        case Qt::Unchecked:
            states += u'0';
            break;
        case Qt::Checked:
            states += u'1';
            break;
        case Qt::PartiallyChecked:
            states += u'2';
            break;
        }
    }
    return states;
}

inline void setChecks(const OptionsFixture &options, bool left, bool top, bool space,
                      bool extended = false)
{
    options.check("ShowLeftCheck")->setChecked(left);
    options.check("ShowTopCheck")->setChecked(top);
    options.check("SpaceLineCheck")->setChecked(space);
    options.check("ExtCharsCheck")->setChecked(extended);
}

// The widgets that Tab reaches from the focused one, once round the window.
inline QList<QWidget *> keyboardCycle()
{
    QList<QWidget *> reached;
    for (int step = 0; step < 30; ++step) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == nullptr || reached.contains(focus))
            break;
        reached << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return reached;
}
