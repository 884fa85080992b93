// The key gate's verdict on each press of a key, for the forms a held key takes on each platform: presses
// flagged as repeats, presses without releases, and the X server's release/press pairs with one time stamp.
// The events are made here with the time stamps and key codes the window system gives; the proof that real
// X input is caught is screen_held_keys.
#include "app/application_setup.h"
#include "controls/key_gate.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

constexpr quint32 kKeyboardCode = 67; // the X key code of F1: an event from the keyboard carries one

// One event of a sequence: "P@100" a press at 100 ms, "R@760" a release; "p" and "r" carry no key code, as the
// events a test posts inside the program; "P*" and "R*" are flagged as auto-repeat.
struct Step {
    bool press;
    bool fromKeyboard;
    bool flagged;
    quint64 at;
};

Step parse(const QString& token)
{
    const qsizetype atSign = token.indexOf('@');
    const QChar kind = token[0];
    return {kind.toUpper() == u'P', kind.isUpper(), token.left(atSign).endsWith('*'),
            token.mid(atSign + 1).toULongLong()};
}

// Sends one key event of the step to the receiver, through the application's filters as Qt sends it; true
// where the gate swallowed it (a ShortcutOverride it also accepts, so that no shortcut runs).
bool swallowed(QObject& receiver, QEvent::Type type, const Step& step)
{
    QKeyEvent event(type, Qt::Key_F1, Qt::NoModifier, step.fromKeyboard ? kKeyboardCode : 0, 0, 0, QString(),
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
