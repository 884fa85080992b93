#include "assets.h"

QIcon applicationIcon()
{
    // One icon for the whole process: Qt caches an icon's scaled pixmaps under that icon's own key, so a
    // new QIcon for each window would leave a few kilobytes in the pixmap cache for every window ever shown.
    static const QIcon icon = [] {
        QIcon built;
        built.addFile(QStringLiteral(":/assets/icon-16.png"), QSize(16, 16));
        built.addFile(QStringLiteral(":/assets/icon-32.png"), QSize(32, 32));
        return built;
    }();
    return icon;
}
