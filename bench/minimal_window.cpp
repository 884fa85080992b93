// The yardstick for bench/startup: the least a Qt Widgets program can show, one empty window, with the same
// start-up probe as the application.
#include "app/startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 240);
    StartupProbe probe({&window});
    window.show();
    return app.exec();
}
