// What the monitor tests ask of top-level windows under a real window manager: where they stand, whether
// they fill a monitor exactly, and what the display shows, so a test can say that nothing else changed.
#pragma once

#include "console_fixture.h"
#include "controls/button.h"
#include "display/frm_pantalla.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowChecks {

// The window with the frame the window manager draws around it now (QWidget::frameGeometry() can lag behind).
inline QRect frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? window.geometry().marginsAdded(handle->frameMargins()) : window.geometry();
}

// The console as the operator has it: a normal window on the left monitor, active.
inline bool showConsoleOnLeft(frmKumite& console)
{
    console.move(100, 100);
    console.show();
    return QTest::qWaitForWindowActive(&console) &&
           QTest::qWaitFor([&] { return frameOf(console).topLeft() == QPoint(100, 100); });
}

// Where the window stands and in what state, for a failure's message.
inline QByteArray describe(const QWidget& window)
{
    QString text;
    QDebug(&text).nospace() << window.objectName() << " " << window.windowState() << " active "
                            << window.isActiveWindow() << " client " << window.geometry() << " frame "
                            << frameOf(window) << " on " << (window.screen() ? window.screen()->geometry() : QRect());
    return text.toLocal8Bit();
}

// Full screen, and the window's client area and frame are exactly the monitor.
inline bool coversExactly(const QWidget& window, const QRect& monitor)
{
    return window.isFullScreen() && window.geometry() == monitor && frameOf(window) == monitor && window.screen() &&
           window.screen()->geometry() == monitor;
}

// The display's content scaled to fill the monitor (the design's 1323 x 687 fitted into it), or, with
// `monitor` empty, at its design size as in any normal window.
inline bool contentFits(const frmPantalla& display, const QRect& monitor)
{
    const double fitted = monitor.isEmpty() ? 1.0 : std::min(monitor.width() / 1323.0, monitor.height() / 687.0);
    return qFuzzyCompare(display.contentScale(), fitted);
}

// A normal window, seen whole (frame included) on the monitor.
inline bool normalWholeInside(const QWidget& window, const QRect& monitor)
{
    return window.isVisible() && window.windowState() == Qt::WindowNoState && monitor.contains(frameOf(window)) &&
           frameOf(window) != window.geometry();
}

// What the left monitor shows where the console's "Activar Pantalla" is: the console is not covered.
inline bool consoleSeen(const frmKumite& console)
{
    const QColor lightYellow(255, 255, 128);
    const QImage left = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QPoint face = console.cmdPantalla->mapTo(&console, console.cmdPantalla->rect().center() - QPoint(0, 16)) +
                        console.geometry().topLeft();
    return left.pixelColor(face) == lightYellow;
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
