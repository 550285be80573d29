#include "emoticonpictures.h"
#include "functions.h"
#include "mainwindow.h"
#include "programfont.h"
#include "programstyle.h"
#include "qtplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mosaigram Generator"));
    QApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
    QApplication::setWindowIcon(EmoticonPictures::windowIcon());
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(programFont());

    QtPlatform platform;
    Functions functions(platform);
    Main window(functions, platform);
    window.show();
    return QApplication::exec();
}
