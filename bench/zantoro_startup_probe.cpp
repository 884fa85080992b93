// The application's own start-up (runApplication, as main() runs it) with the start-up probe watching it,
// for bench/startup. The application itself has no such mode.
//
// Usage: zantoro_startup_probe splash|all
//   splash  reports once the splash has painted: the time to first paint
//   all     opens the console and the display as an operator would, and reports once both have painted:
//           the memory they take
#include "app/application_start.h"
#include "app/frm_splash.h"
#include "console/frm_kumite.h"
#include "display/frm_pantalla.h"
#include "startup_probe.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Each probe belongs to the splash, which outlives every window it watches and goes before the toolkit.
    const char* mode = argc == 2 ? argv[1] : "";
    StartHooks hooks;
    if (std::strcmp(mode, "splash") == 0) {
        hooks.splashBuilt = [](frmSplash& splash) { new StartupProbe({&splash}, &splash); };
    } else if (std::strcmp(mode, "all") == 0) {
        hooks.splashShown = [](frmSplash& splash) {
            splash.Frame1_Click();
            frmKumite* console = splash.console();
            console->cmdPantalla_Click();
            new StartupProbe({console, console->display()}, &splash);
        };
    } else {
        std::fprintf(stderr, "usage: %s splash|all\n", argv[0]);
        return 2;
    }
    int toolkitArgc = 1; // the mode is ours, not the toolkit's
    return runApplication(toolkitArgc, argv, hooks);
}
