// The yardstick for bench/startup: the least a Qt Widgets program can show, one empty window, with the same
// start-up probe as the application. Given the argument "sized" it shows two empty windows of the
// console's and the display's client sizes instead: what those two windows cost on their own.
#include "startup_probe.h"

#include <QApplication>
#include <QWidget>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    const bool sized = argc == 2 && std::strcmp(argv[1], "sized") == 0;
    int toolkitArgc = 1; // the argument is ours, not the toolkit's
    QApplication app(toolkitArgc, argv);
    const std::vector<QSize> sizes =
        sized ? std::vector<QSize>{QSize(934, 627), QSize(1323, 687)} : std::vector<QSize>{QSize(320, 240)};
    std::vector<std::unique_ptr<QWidget>> windows;
    QList<QWidget*> watched;
    for (const QSize& size : sizes) {
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->resize(size);
        watched << windows.back().get();
    }
    StartupProbe probe(watched);
    for (const auto& window : windows)
        window->show();
    return app.exec();
}
