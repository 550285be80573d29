#include "emoticonpictures.h"
#include "functions.h"
#include "mainwindow.h"
#include "mosaigramversion.h"
#include "programfont.h"
#include "programlanguage.h"
#include "programstyle.h"
#include "qtplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Before any window exists, so every text is built in the user's language.
    installTranslations();
    QApplication::setApplicationName(QStringLiteral("Mosaigram Generator"));
    QApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
    // The installed desktop entry's name, so the window manager matches window and entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MOSAIGRAM_APP_ID));
    QApplication::setWindowIcon(EmoticonPictures::windowIcon());
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(programFont());

    QtPlatform platform;
    Functions functions(platform);
    Main window(functions, platform);
    window.show();
    return QApplication::exec();
}
