// The key gate's verdict on each press of a key, for the forms a held key takes on each platform: presses
// flagged as repeats, presses without releases, and the X server's release/press pairs with one time stamp; with
// releases that never come, behind a modal box, and with a modifier let go between a press and its release.
// The events are made here with the time stamps and key codes the window system gives; the proof that real
// X input is caught is screen_held_keys.
#include "app/application_setup.h"
#include "controls/key_gate.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

namespace {

constexpr quint32 kKeyboardCode = 67; // the X key code of F1: an event from the keyboard carries one

// One event of a sequence: "P@100" a press at 100 ms, "R@760" a release; "p" and "r" carry no key code, as the
// events a test posts inside the program; "P*" and "R*" are flagged as auto-repeat. "P@100/Backtab" is a press
// that Qt reads as Backtab (F1 where none is named), as Shift turns the Tab key into.
struct Step {
    bool press;
    bool fromKeyboard;
    bool flagged;
    quint64 at;
    Qt::Key key;
};

Step parse(const QString& token)
{
    const qsizetype atSign = token.indexOf('@');
    const QChar kind = token[0];
    const QString key = token.section('/', 1);
    return {kind.toUpper() == u'P', kind.isUpper(), token.left(atSign).endsWith('*'),
            token.mid(atSign + 1).section('/', 0, 0).toULongLong(),
            key.isEmpty() ? Qt::Key_F1 : Qt::Key(QKeySequence::fromString(key)[0].key())};
}

// Sends one key event of the step to the receiver, through the application's filters as Qt sends it; true
// where the gate swallowed it (a ShortcutOverride it also accepts, so that no shortcut runs).
bool swallowed(QObject& receiver, QEvent::Type type, const Step& step)
{
    QKeyEvent event(type, step.key, Qt::NoModifier, step.fromKeyboard ? kKeyboardCode : 0, 0, 0, QString(),
                    step.flagged);
    event.setTimestamp(step.at);
    if (type == QEvent::ShortcutOverride)
        event.ignore(); // as Qt sends it: nobody has claimed the key yet
    const bool stopped = QCoreApplication::sendEvent(&receiver, &event);
    return type == QEvent::ShortcutOverride ? stopped && event.isAccepted() : stopped;
}

// Sends each event as Qt does (a press is a ShortcutOverride first, then the press) and notes, press by press,
// "+" where the press passes on and "-" where the gate swallows it.
QString verdicts(const QString& sequence)
{
    QObject receiver;
    QString seen;
    for (const QString& token : sequence.split(' ', Qt::SkipEmptyParts)) {
        if (token == "box") {
            // A modal box opens (or closes): Qt tells each window it blocks (or frees).
            QEvent blocked(QEvent::WindowBlocked);
            QCoreApplication::sendEvent(&receiver, &blocked);
            continue;
        }
        const Step step = parse(token);
        if (!step.press) {
            swallowed(receiver, QEvent::KeyRelease, step);
            continue;
        }
        const bool overrideSwallowed = swallowed(receiver, QEvent::ShortcutOverride, step);
        const bool pressSwallowed = swallowed(receiver, QEvent::KeyPress, step);
        seen += overrideSwallowed != pressSwallowed ? "?" : overrideSwallowed ? "-" : "+";
    }
    return seen;
}

} // namespace

class KeyGateTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        // A fresh gate state: every sequence starts with its key up.
        QApplicationStateChangeEvent gone(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &gone);
    }
    void pressesPassOncePerHold_data();
    void pressesPassOncePerHold();
    void installedOnce();
    void aTextBoxStillTypesAHeldKey();
};

void KeyGateTest::pressesPassOncePerHold_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a press") << "P@100 R@180"
                             << "+";
    QTest::newRow("two presses") << "P@100 R@180 P@400 R@480"
                                 << "++";
    // X: a held key is a release and a press at one time, every 40 ms after 660 ms; Qt flags some of the pairs.
    QTest::newRow("X pairs, none flagged") << "P@100 R@760 P@760 R@800 P@800 R@840 P@840 R@900"
                                           << "+---";
    QTest::newRow("X pairs, some flagged") << "P@100 R@760 P@760 R*@800 P*@800 R@840 P@840 R@900"
                                           << "+---";
    QTest::newRow("X pairs, then pressed again") << "P@100 R@760 P@760 R@800 P@950 R@990"
                                                 << "+-+";
    QTest::newRow("X pairs, then pressed again at once") << "P@100 R@760 P@760 R@800 P@801 R@830"
                                                         << "+-+";
    // Detectable auto-repeat: presses only, then one release.
    QTest::newRow("presses without releases") << "P@100 P@760 P@800 P@840 R@900 P@1000"
                                              << "+---+";
    QTest::newRow("flagged presses") << "P@100 P*@760 P*@800 R@900 P@1000"
                                     << "+--+";
    // Events posted inside the program carry no key code: a release and a press in one millisecond are two
    // presses there, as a test clicks a key twice.
    QTest::newRow("posted: pressed twice in one ms") << "p@40 r@40 p@40 r@40"
                                                     << "++";
    QTest::newRow("posted: flagged repeats") << "p@40 r*@40 p*@40 r*@40 p*@40 r@40 p@40 r@40"
                                             << "+--+";
    QTest::newRow("a press from the keyboard after a posted release") << "P@100 r@760 P@760"
                                                                      << "++";
    // A key is the physical key: Shift let go first, Qt's release is Tab where its press was Backtab.
    QTest::newRow("Shift released before Tab") << "P@100/Backtab R@180/Tab P@400/Backtab R@480/Tab"
                                               << "++";
    QTest::newRow("Shift released before Tab, held") << "P@100/Backtab R@760/Tab P@760/Tab R@800/Tab P@950/Backtab"
                                                     << "+-+";
    // A box that opens on a press takes the keyboard: the release goes to a window it blocks, and is lost.
    QTest::newRow("release lost behind a box") << "P@100 box P@900 R@950 P@1200 box R@1300 P@1400"
                                               << "++++";
    // Held through the box, the key still acts once: its repeats come paired, or flagged.
    QTest::newRow("held through a box, X pairs") << "P@100 box R@760 P@760 R@800 P@800 box R@840 P@840 R@900"
                                                 << "+---";
    QTest::newRow("held through a box, flagged") << "P@100 box P*@760 P*@800 box P*@840 R@900 P@1000"
                                                 << "+---+";
}

void KeyGateTest::pressesPassOncePerHold()
{
    QFETCH(QString, sequence);
    QFETCH(QString, expected);
    QCOMPARE(verdicts(sequence), expected);
}

void KeyGateTest::installedOnce()
{
    // The application and every test set up the same way; a second set-up adds no second gate.
    setUpApplication();
    QCOMPARE(qApp->findChildren<KeyGate*>().size(), 1);
}

void KeyGateTest::aTextBoxStillTypesAHeldKey()
{
    // Typing repeats in a text box; a function key held there still acts once, and types nothing.
    ConsoleFixture f;
    f.showActive();
    f.click("cmdIniciar");
    f.click("cmdIniciar");
    f.setText("txtSeg", "");
    f.widget("txtSeg")->setFocus();
    QWindow* window = QGuiApplication::focusWindow();
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_F3}) {
        const QString text = key == Qt::Key_5 ? "5" : "";
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
        for (int i = 0; i < 3; ++i) {
            QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
            QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
        }
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
    }
    QCOMPARE(f.caption("txtSeg"), QStringLiteral("5555"));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("3"));
    QCOMPARE(f.caption("txtAo"), QStringLiteral(" / IPPON"));
}

QTEST_MAIN(KeyGateTest)
#include "test_key_gate.moc"
