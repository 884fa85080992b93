#include "application_setup.h"

#include "app/app_version.h"
#include "assets/assets.h"
#include "controls/key_gate.h"
#include "controls/units.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(AppVersion::kTitle));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AppVersion::kMajor).arg(AppVersion::kMinor).arg(AppVersion::kRevision));
    // One style everywhere, so the windows look the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(applicationIcon());
    installFontSubstitutions();
    // Before any window takes a key: a held key acts once, for every shortcut of the program.
    KeyGate::install();
}
