// Ctrl+Z held down on a real keyboard: the X server repeats the key, the bout is undone once. The key goes
// through the X server (xdotool's XTEST input), as an operator's key does, not through events posted in here.
#include "app/application_setup.h"
#include "console/undo_history.h"
#include "support/console_fixture.h"

#include <QKeyEvent>
#include <QProcess>
#include <QTest>

namespace {

// The X server's own keyboard: repeats soon and fast, so a short hold gives many.
constexpr int kRepeatDelayMs = 150;
constexpr int kRepeatRate = 40;
constexpr int kHoldMs = 1200;

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Counts the presses of one key that reach the application's windows, and which of them are the keyboard's
// repeats.
class KeyPresses : public QObject {
  public:
    explicit KeyPresses(Qt::Key key) : key_(key) { qApp->installEventFilter(this); }
    ~KeyPresses() override { qApp->removeEventFilter(this); }
    int presses = 0;
    int repeats = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once per key: the window gets it first, then whatever it goes to.
        // A press a shortcut takes reaches the window as its shortcut override only.
        const bool press = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (press && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == key_) {
                ++presses;
                repeats += key->isAutoRepeat();
            }
        }
        return false;
    }

  private:
    Qt::Key key_;
};

} // namespace

class UndoKeysOnX : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpApplication();
        QVERIFY2(run("xset", {"r", "on"}) &&
                     run("xset", {"r", "rate", QString::number(kRepeatDelayMs), QString::number(kRepeatRate)}),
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

    KeyPresses seen(Qt::Key_Z);
    QVERIFY(run("xdotool", {"keydown", "ctrl+z"}));
    QTest::qWait(kHoldMs);
    QVERIFY(run("xdotool", {"keyup", "ctrl+z"}));
    QTest::qWait(200);

    qInfo("Ctrl+Z held %d ms: %d presses reached the application, %d of them marked as repeats", kHoldMs, seen.presses,
          seen.repeats);
    QVERIFY2(seen.presses > 1, "the X server repeated the held key"); // else the test would prove nothing
    QCOMPARE(f.caption("lblAo"), QStringLiteral("2"));
    QCOMPARE(f.console().undoHistory().undoSteps(), 2u);

    // Pressed again, it undoes again.
    QVERIFY(run("xdotool", {"key", "ctrl+z"}));
    QTest::qWait(200);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("1"));
}

QTEST_MAIN(UndoKeysOnX)
#include "screen_undo_keys.moc"
