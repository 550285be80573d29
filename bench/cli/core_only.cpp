// The floor for a Qt command-line program: Qt Core loaded, the application object made, one
// line printed.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::fputs("HELLO WORLD\n", stdout);
    return 0;
}
