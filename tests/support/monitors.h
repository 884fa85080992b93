// The monitors of the X server that tests/with_monitors.sh starts: LEFT and RIGHT, 1920 x 1080 side by side.
// Tests unplug and plug RIGHT as a projector's cable would, and wait until Qt has seen the change.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTest>

namespace Monitors {

inline const QRect kLeft(0, 0, 1920, 1080);
inline const QRect kRight(1920, 0, 1920, 1080);

// The monitor Qt knows at exactly that place and size, or null.
inline QScreen* at(const QRect& geometry)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == geometry)
            return screen;
    return nullptr;
}

inline bool xrandr(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0;
}

inline bool unplugRight();

// Plugs a monitor in at the right of LEFT, at `geometry` (RIGHT by default), and waits until Qt has it.
inline bool plugRight(const QRect& geometry = kRight)
{
    if (at(geometry) && QGuiApplication::screens().size() == 2)
        return true;
    // The X server refuses to change a monitor in place: another one goes out first.
    if (!unplugRight())
        return false;
    // Physical size at 96 dpi, as a real monitor reports it: pixels / 96 inches, in millimetres.
    const auto mm = [](int pixels) { return qRound(pixels * 25.4 / 96); };
    const QString geometryArgument = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                         .arg(geometry.width())
                                         .arg(mm(geometry.width()))
                                         .arg(geometry.height())
                                         .arg(mm(geometry.height()))
                                         .arg(geometry.x())
                                         .arg(geometry.y());
    return xrandr({"--setmonitor", "RIGHT", geometryArgument, "none"}) &&
           QTest::qWaitFor([&] { return at(geometry) && QGuiApplication::screens().size() == 2; }, 10'000);
}

// Pulls the right monitor's cable, and waits until Qt has only LEFT.
inline bool unplugRight()
{
    if (QGuiApplication::screens().size() == 1)
        return true;
    return xrandr({"--delmonitor", "RIGHT"}) &&
           QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1 && at(kLeft); }, 10'000);
}

} // namespace Monitors
