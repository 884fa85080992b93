// Zantoro: a scoreboard for karate kumite bouts. Starts with the splash; the console follows a click on it.
#include "app/application_setup.h"
#include "app/frm_splash.h"
#include "app/startup_probe.h"
#include "console/frm_kumite.h"
#include "display/frm_pantalla.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    frmSplash splash;

    // Only the start-up benchmark sets the probe: "splash" times the splash's first paint; "all" opens the
    // console and the display as an operator would, for the memory they take.
    std::optional<StartupProbe> probe;
    const QByteArray probeMode = StartupProbe::mode();
    if (probeMode == "splash")
        probe.emplace(QList<QWidget*>{&splash});

    splash.show();

    if (probeMode == "all") {
        splash.Frame1_Click();
        frmKumite* console = splash.console();
        console->cmdPantalla_Click();
        probe.emplace(QList<QWidget*>{console, console->display()});
    }
    return app.exec();
}
