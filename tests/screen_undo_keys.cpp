// Ctrl+Z held down on a real keyboard: the X server repeats the key, the bout is undone once. The key goes
// through the X server (xdotool's XTEST input), as an operator's key does, not through events posted in here.
#include "app/application_setup.h"
#include "console/undo_history.h"
#include "support/console_fixture.h"
#include "support/x_input.h"

#include <QTest>

namespace {

// The X server's own keyboard: repeats soon and fast, so a short hold gives many.
constexpr int kRepeatDelayMs = 150;
constexpr int kRepeatRate = 40;
constexpr int kHoldMs = 1200;

} // namespace

class UndoKeysOnX : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpApplication();
        QVERIFY2(XInput::run("xset", {"r", "on"}) &&
                     XInput::run("xset", {"r", "rate", QString::number(kRepeatDelayMs), QString::number(kRepeatRate)}),
                 "xset sets the X server's key repeat");
    }
    void heldCtrlZUndoesOnce();
};

void UndoKeysOnX::heldCtrlZUndoesOnce()
{
    ConsoleFixture f;
    f.showActive();
    f.clickRepeatedly("cmdIniciar", 2);
    f.clickRepeatedly("cmdAoYuko", 3);
    f.widget("cmdSenshuaca")->setFocus();
    QCOMPARE(f.console().undoHistory().undoSteps(), 3u);

    KeyWatch seen(Qt::Key_Z);
    QVERIFY(XInput::xdotool({"keydown", "ctrl+z"}));
    QTest::qWait(kHoldMs);
    QVERIFY(XInput::xdotool({"keyup", "ctrl+z"}));
    QVERIFY(allKeysArrived(seen));

    qInfo("Ctrl+Z held %d ms: %d presses reached the application, %d of them marked as repeats", kHoldMs, seen.presses,
          seen.repeats);
    QVERIFY2(seen.presses > 1, "the X server repeated the held key"); // else the test would prove nothing
    QCOMPARE(f.caption("lblAo"), QStringLiteral("2"));
    QCOMPARE(f.console().undoHistory().undoSteps(), 2u);

    // Pressed again, it undoes again.
    QVERIFY(XInput::xdotool({"key", "ctrl+z"}));
    QVERIFY(allKeysArrived(seen));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("1"));
}

QTEST_MAIN(UndoKeysOnX)
#include "screen_undo_keys.moc"
