// Zantoro: a scoreboard for karate kumite bouts. Starts with the splash; the console follows a click on it.
#include "app/application_setup.h"
#include "app/frm_splash.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    frmSplash splash;
    splash.show();
    return app.exec();
}
