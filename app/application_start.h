// The application's start, from the toolkit's set-up to the end of its event loop. main() runs it as it is;
// the start-up benchmark's probe runs the very same code with hooks that watch the windows it shows.
#pragma once

#include <functional>

class frmSplash;

struct StartHooks {
    std::function<void(frmSplash&)> splashBuilt; // before the splash is shown: it paints inside show()
    std::function<void(frmSplash&)> splashShown; // after show(), before the event loop runs
};

// Shows the splash and runs the event loop until the application ends; returns the loop's exit code.
int runApplication(int& argc, char** argv, const StartHooks& hooks = {});
