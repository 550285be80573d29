#pragma once

// What the main window's tests share: expected texts, fixtures and helpers.

#include "uitestsupport.h"

#include "colour.h"
#include "emoticon.h"
#include "presetfrm.h"
#include "presets.h"
#include "result.h"
#include "verdictcolour.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <functional>

const QColor Green(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

inline QString adviceForFit()
{
    return Advice::FitText + QStringLiteral("\n\n") + Advice::WrapWarning;
}

// The rows of "HI" drawn with the default picks (":@" for letters, ":D" around them).
const QString HiResult = QStringLiteral(":@:D:D:@:D:@:@:@\n"
                                        ":@:D:D:@:D:D:@:D\n"
                                        ":@:@:@:@:D:D:@:D\n"
                                        ":@:D:D:@:D:D:@:D\n"
                                        ":@:D:D:@:D:@:@:@\n");

// The program with a translator of our choosing (one that refuses, one that throws).
struct CustomTranslatorFixture {
    explicit CustomTranslatorFixture(Functions::Translator translator)
        : functions(platform, std::move(translator))
    {
        QApplication::setFont(programFont());
        main.show();
    }

    TemporarySettings settings;
    FakePlatform platform;
    Functions functions;
    Main main{functions, platform};
};

inline QColor background(const QLineEdit *box)
{
    return box->palette().color(QPalette::Disabled, QPalette::Base);
}

// The colour the box is drawn with, a little inside its left edge.
inline QColor shownBackground(QLineEdit *box)
{
    return box->grab().toImage().pixelColor(4, box->height() / 2);
}

inline QColor normalBoxColour()
{
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

inline QString withoutDirectionMarks(QString text)
{
    for (const char16_t mark : {u'\u200E', u'\u2066', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}

inline QString withoutAccessMarks(QString caption)
{
    return caption.remove(u'&');
}

// The main window's tests share these steps: read a box, type, generate.
class MainWindowTestBase : public QObject
{
protected:
    static QString text(const ProgramFixture &program, const char16_t *boxName)
    {
        return program.find<QLineEdit>(QString::fromUtf16(boxName))->text();
    }
    static void type(ProgramFixture &program, const QString &text)
    {
        QTest::keyClicks(transText(*program.main), text);
    }
    static void generate(ProgramFixture &program, const QString &text)
    {
        transText(*program.main)->setPlainText(text);
        goBtn(*program.main)->click();
    }
};
