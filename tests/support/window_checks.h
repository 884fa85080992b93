// What the monitor tests ask of top-level windows under a real window manager: where they stand, whether
// they fill a monitor exactly, and what the display shows, so a test can say that nothing else changed.
#pragma once

#include "console_fixture.h"
#include "display/frm_pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace WindowChecks {

// The console as the operator has it: a normal window on the left monitor, active.
inline bool showConsoleOnLeft(frmKumite& console)
{
    console.move(100, 100);
    console.show();
    return QTest::qWaitForWindowActive(&console) &&
           QTest::qWaitFor([&] { return console.frameGeometry().topLeft() == QPoint(100, 100); });
}

// Full screen, and the window's client area and frame are exactly the monitor.
inline bool coversExactly(const QWidget& window, const QRect& monitor)
{
    return window.isFullScreen() && window.geometry() == monitor && window.frameGeometry() == monitor &&
           window.screen() && window.screen()->geometry() == monitor;
}

// A normal window, seen whole (frame included) on the monitor.
inline bool normalWholeInside(const QWidget& window, const QRect& monitor)
{
    return window.isVisible() && window.windowState() == Qt::WindowNoState &&
           monitor.contains(window.frameGeometry()) && window.frameGeometry() != window.geometry();
}

// Every caption and colour of the display, and its title: full screen must change none of them.
inline QStringList displayLooks(const frmPantalla& display)
{
    QStringList looks{display.windowTitle()};
    for (const Label* label : display.findChildren<Label*>())
        looks << QStringLiteral("%1 '%2' %3 on %4")
                     .arg(label->objectName(), label->caption())
                     .arg(label->foreColor().value(), 0, 16)
                     .arg(label->backColor().value(), 0, 16);
    return looks;
}

// The seven mirrored labels of the display read as the console's.
inline bool mirrorHolds(const ConsoleFixture& f)
{
    for (const QString& name : ConsoleFixture::kMirrored)
        if (f.displayCaption(name) != f.caption(name))
            return false;
    return true;
}

} // namespace WindowChecks
