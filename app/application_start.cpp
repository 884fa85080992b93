/*
 * Creates the application, applies the shared set-up, shows the splash with optional hooks around
 * show(), then runs the event loop.
 */
#include "application_start.h"

#include "app/application_setup.h"
#include "app/frm_splash.h"

#include <QApplication>

int runApplication(int& argc, char** argv, const StartHooks& hooks)
{
    QApplication app(argc, argv);
    setUpApplication();
    frmSplash splash;
    // The hook runs before show() because the splash paints inside it; an empty hook is skipped.
    if (hooks.splashBuilt)
        hooks.splashBuilt(splash);
    splash.show();
    if (hooks.splashShown)
        hooks.splashShown(splash);
    return app.exec();
}
