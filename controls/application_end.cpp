#include "application_end.h"

#include <QApplication>
#include <QWidget>

namespace {

std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}

void endForReal()
{
    // Hidden at once, so nothing is left on screen while the event loop winds down; no handler runs after this.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace

void endApplication()
{
    if (handler())
        handler()();
    else
        endForReal();
}

void setApplicationEndHandler(std::function<void()> handler_)
{
    handler() = std::move(handler_);
}
