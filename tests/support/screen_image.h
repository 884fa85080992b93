// What the screen tests read back from a real X screen: a window as shown, and the pixels of one colour.
#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Shows the window, waits until the X server has painted it and grabs what the screen shows.
inline QImage grabShown(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("%s was never exposed", qPrintable(window.objectName()));
    QTest::qWait(100);
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The number of pixels of exactly that colour inside a rectangle of the image.
inline int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}
