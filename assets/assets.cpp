#include "assets.h"

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/assets/icon-32.png"), QSize(32, 32));
    return icon;
}
