// Every real key press acts, through the X server (xdotool's XTEST input) with the application's real message
// boxes: a key whose release went to a window that a box blocked, and a key released after the modifier that
// changed it, act again on their next press; and the bout's undo keys reach the bout after a decision and not
// from a text box. Runs through with_monitors.sh under openbox, which hands the keyboard back to the console
// when a box closes, as a desktop does.
#include "app/application_setup.h"
#include "support/console_fixture.h"
#include "support/step_player.h"
#include "support/x_input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

namespace {

constexpr int kMarkerPatienceMs = 1000;

const QStringList kPaused{"cmdIniciar", "cmdIniciar"};
const QStringList kTimeUp{"cmdIniciar", "tick:60"};
const QStringList kDecided = kTimeUp + QStringList{"cmdIniciar"};

// The steps a row repeats: the same keys, three times in a row, must do the same each time.
QStringList threeTimes(const QStringList& steps)
{
    return steps + steps + steps;
}

// Plays a row's steps on the console through the X server. A step is one of:
//   "key F4", "keydown Shift_L", "keyup Tab", "type 5": xdotool, with its own key names;
//   "click NAME": a click of the mouse in the middle of the console's control NAME;
//   "box TITLE": a message box of that title opens;
//   "no box", "focus NAME", "NAME = TEXT": once every key sent so far has arrived, no box is open, the keyboard
//   focus is on NAME, the caption of NAME reads TEXT.
class KeySteps {
  public:
    explicit KeySteps(ConsoleFixture& f) : f_(f) {}

    QString play(const QStringList& steps)
    {
        afterKeys("the console has the keyboard", [] { return QString(); });
        for (const QString& step : steps)
            add(step);
        return player_.play(XInput::kPatience);
    }

  private:
    void add(const QString& step)
    {
        const QString word = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        if (word == "key" || word == "keydown" || word == "keyup" || word == "type")
            input(step, {word, rest});
        else if (word == "click")
            input(step, click(rest));
        else if (word == "box")
            // Shown, and given the keyboard by the window manager: keys sent before then go to the console.
            player_.add(
                step, [] {},
                [rest] {
                    const QWidget* box = QApplication::activeModalWidget();
                    return box && box->windowTitle() == rest && box->isActiveWindow();
                });
        else
            afterKeys(step, check(step));
    }

    // Sends the input and is done once xdotool is.
    void input(const QString& step, const QStringList& arguments)
    {
        auto run = std::make_shared<XInput::Xdotool*>(nullptr);
        player_.add(
            step, [this, run, arguments] { *run = new XInput::Xdotool(arguments, &player_); },
            [this, run] {
                if (!(*run)->finished())
                    return false;
                if (!(*run)->succeeded())
                    player_.fail("xdotool failed: " + (*run)->errorText());
                return true;
            });
    }

    QStringList click(const QString& name) const
    {
        QWidget* control = f_.widget(name);
        const QPoint at = control->mapToGlobal(control->rect().center());
        return {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"};
    }

    // What the step checks, once every key sent before it has arrived: empty where it holds.
    std::function<QString()> check(const QString& step) const
    {
        if (step == "no box")
            return [] {
                const QWidget* box = QApplication::activeModalWidget();
                return box ? "the box \"" + box->windowTitle() + "\" is open" : QString();
            };
        if (step.startsWith("focus "))
            return [name = step.mid(6)] {
                const QWidget* focus = QApplication::focusWidget();
                const QString on = focus ? focus->objectName() : "nothing";
                return on == name ? QString() : "the focus is on " + on;
            };
        const QString name = step.section(" = ", 0, 0);
        const QString expected = step.section(" = ", 1);
        return [this, name, expected] {
            const QString caption = f_.caption(name);
            return caption == expected ? QString() : name + " reads \"" + caption + "\"";
        };
    }

    // Once a window of the application has the keyboard again (a box that closed hands it back through the window
    // manager), a tap of the marker key; the check once its release has arrived. The window system may still give
    // the keyboard to the window that went: a marker that has not arrived after a while is tapped again.
    void afterKeys(const QString& step, const std::function<QString()>& check)
    {
        player_.add(
            step + " (a window has the keyboard)", [] {}, [] { return QGuiApplication::focusWindow(); });
        struct Marker {
            int before = 0;
            QElapsedTimer sent;
        };
        auto marker = std::make_shared<Marker>();
        const auto tap = [this, marker] {
            marker->sent.start();
            new XInput::Xdotool({"key", "Shift_L"}, &player_);
        };
        player_.add(
            step + " (keys arrived)",
            [this, marker, tap] {
                marker->before = watch_.markers;
                tap();
            },
            [this, marker, tap] {
                if (watch_.markers > marker->before)
                    return true;
                if (marker->sent.elapsed() > kMarkerPatienceMs)
                    tap();
                return false;
            });
        player_.add(
            step,
            [this, check] {
                if (const QString wrong = check(); !wrong.isEmpty())
                    player_.fail(wrong);
            },
            [] { return true; });
    }

    ConsoleFixture& f_;
    KeyWatch watch_{Qt::Key_Shift};
    StepPlayer player_;
};

} // namespace

class ScreenKeyPressesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }
    void everyPressActs_data();
    void everyPressActs();
};

void ScreenKeyPressesTest::everyPressActs_data()
{
    QTest::addColumn<QStringList>("given"); // clicks and ticks on the console before the keys
    QTest::addColumn<QString>("focus");     // the console control with the keyboard focus, if it matters
    QTest::addColumn<QStringList>("steps");

    // The press opens a box, which blocks the window its release goes to.
    QTest::newRow("F4 on an empty log") << kPaused << ""
                                        << threeTimes({"key F4", "box AO NO TIENE PUNTOS", "key Return", "no box"});
    QTest::newRow("F10 on an empty log") << kPaused << ""
                                         << threeTimes({"key F10", "box AKA NO TIENE PUNTOS", "key Return", "no box"});
    // The box opens on Return's press and closes on the next one's; the console has the focus again in between.
    QTest::newRow("Return on \"+\" with a refused step")
        << QStringList() << "cmdPlus" << threeTimes({"key Return", "box ERROR", "key Return", "no box"});
    QTest::newRow("Return on \"REV\"") << kDecided << "cmdRevision"
                                       << threeTimes({"key Return", "box Puntos", "key Return", "no box"});
    // Shift let go before Tab: the press is Backtab, the release Tab.
    QTest::newRow("Shift+Tab, Shift released first")
        << QStringList() << "cmdMinus"
        << QStringList{"keydown Shift_L", "keydown Tab", "keyup Shift_L", "keyup Tab", "focus cmdPlus",
                       "keydown Shift_L", "keydown Tab", "keyup Shift_L", "keyup Tab", "focus txtSeg"};
    // The decision disables the start button, which had the focus.
    const QStringList decidedByKeys{"key F12",        "key F12",           "key F9", "key F9", "key F9",
                                    "lblPunto = AKA", "lblTipo = NO KACHI"};
    QTest::newRow("Ctrl+Z after a decision by keys")
        << QStringList() << "" << decidedByKeys + QStringList{"key ctrl+z", "lblAca = 6", "lblTipo = IPPON"};
    QTest::newRow("Ctrl+Z after a decision by the mouse")
        << kTimeUp << "" << QStringList{"click cmdIniciar", "cmdRevision = REV", "key ctrl+z", "cmdIniciar = FIN"};
    // Typing in a text box since: the box takes Ctrl+Y, never the bout.
    QTest::newRow("Ctrl+Y in a text box after an undone point")
        << kPaused << "" << QStringList{"key F3",       "lblAo = 3", "key ctrl+z", "lblAo = 0",
                                        "click txtSeg", "type 5",    "key ctrl+y", "lblAo = 0"};
}

void ScreenKeyPressesTest::everyPressActs()
{
    QFETCH(QStringList, given);
    QFETCH(QString, focus);
    QFETCH(QStringList, steps);
    ConsoleFixture f;
    // The application's own boxes, modal to the console, noted as well.
    f.messages.whileOpen = [&f](const RecordingMessageBox::Shown& shown) {
        ModalMessageBox(&f.console()).show(shown.text, shown.title, shown.icon);
    };
    f.showActive();
    {
        // The clicks that lead into the state open no box; the recording box would hide one.
        const auto whileOpen = std::exchange(f.messages.whileOpen, {});
        f.play(given);
        f.messages.whileOpen = whileOpen;
    }
    if (!focus.isEmpty())
        f.widget(focus)->setFocus();

    KeySteps keys(f);
    const QString failure = keys.play(steps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(ScreenKeyPressesTest)
#include "screen_key_presses.moc"
