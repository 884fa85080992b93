// Paints the console and the audience window as a user sees them and saves them as PNG files:
// zantoro_snapshot OUTPUT_DIR. Run it under a real X server with a window manager, see scripts/snapshots.sh.
#include "app/application_setup.h"
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/button.h"
#include "controls/message_box.h"
#include "display/frm_pantalla.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

namespace {
void save(QWidget& window, const QDir& dir, const QString& file)
{
    window.show();
    QTest::qWait(300);
    window.grab().save(dir.filePath(file));
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    setApplicationEndHandler([] {});
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    RecordingMessageBox messages;
    frmKumite console(messages);
    save(console, dir, QStringLiteral("console.png"));

    // A bout in progress: paused, a point for Aka, senshu to Aka, so the display has something to show.
    console.cmdIniciar->click();
    console.cmdIniciar->click();
    console.cmdAcaWazaAri->click();
    console.cmdSenshuaca->click();
    for (int i = 0; i < 4; ++i)
        console.cmdAoIppon->click();
    console.cmdPantalla->click();
    if (!console.display())
        return 1;
    frmPantalla& display = *console.display();
    save(display, dir, QStringLiteral("display.png"));

    // F11 on the console: the display full screen on the other monitor, as a projector shows it. Only a window
    // manager grants full screen, so without one there is no such picture to take.
    console.toggleDisplayFullScreen();
    const bool filled = QTest::qWaitFor(
        [&] { return display.isFullScreen() && display.screen() && display.size() == display.screen()->size(); });
    if (!filled) {
        qWarning("the window manager did not make the display full screen: no display-full-screen.png");
        return 1;
    }
    QTest::qWait(300);
    display.grab().save(dir.filePath(QStringLiteral("display-full-screen.png")));
    return 0;
}
