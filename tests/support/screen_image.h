// What the screen tests read back from a real X screen: a window as shown, and the pixels of one colour.
#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Shows the window and grabs what the screen shows once `painted` holds for the grab: the X server draws
// what the window hands it in its own time, so the test names a sign that the drawing has arrived. After
// five seconds without it, the last grab, which the test's own checks then reject.
template <typename Painted> QImage grabShown(QWidget& window, Painted painted)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("%s was never exposed", qPrintable(window.objectName()));
    QImage image;
    const bool seen = QTest::qWaitFor(
        [&] {
            image = window.screen()->grabWindow(window.winId()).toImage();
            return painted(image);
        },
        5000);
    if (!seen)
        qWarning("%s: the screen never showed the sign of painting; checking the last grab",
                 qPrintable(window.objectName()));
    return image;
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
