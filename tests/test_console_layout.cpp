// The console as it opens: the state later behaviour depends on, the gate of the side frames,
// the keyboard focus order, and the keys that click the start button.
#include "app/application_setup.h"
#include "assets/assets.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "controls/timer.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// Opens the console window and checks the state it starts in, so that later behaviour can rely on
// it. Each test builds its own ConsoleFixture, so no state is carried from one test to the next.
// The side frames fraAca and fraAo start disabled: the tests check that buttons inside them ignore
// real clicks and keys until their frame is enabled, and that they leave the tab chain. Other
// checks cover the Tab order with the frames off and on, the keys that fire the start button, and
// the stacking order among siblings. kPenaltyButtons lists the twenty penalty buttons, five per
// category and side.
const QStringList kPenaltyButtons = {
    "cmdChukokuC1Aka", "cmdKeikokuC1Aka", "cmdHansokuChuiC1Aka", "cmdHansokuC1Aka", "cmdSHIKca1Aka",
    "cmdChukokuC2Aka", "cmdKeikokuC2Aka", "cmdHansokuChuiC2Aka", "cmdHansokuC2Aka", "cmdSHIKca2Aka",
    "cmdChukokuC1Ao",  "cmdKeikokuC1Ao",  "cmdHansokuChuiC1Ao",  "cmdHansokuC1Ao",  "cmdSHIKca1Ao",
    "cmdChukokuC2Ao",  "cmdKeikokuC2Ao",  "cmdHansokuChuiC2Ao",  "cmdHansokuC2Ao",  "cmdSHIKc2Ao"};
} // namespace

// Each private slot is a test case that QTest runs in declaration order; the *_data slots supply
// rows for the slot of the same name.
class ConsoleLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test, so every fixture finds the application set up.
    void initTestCase() { setUpApplication(); }
    void opensReadyForABout();
    void penaltyButtonsStartAtTheButtonFace();
    void gatedButtonIgnoresARealClick_data();
    void gatedButtonIgnoresARealClick();
    void ungatedControlsRespond();
    void enterOrSpaceClicksTheStartButton_data();
    void enterOrSpaceClicksTheStartButton();
    void focusOrder_data();
    void focusOrder();
    void stackingPutsSenshuMarksInFrontOfNames();
};

void ConsoleLayoutTest::opensReadyForABout()
{
    ConsoleFixture f;
    // A reference, so every check below reads the fixture's own window.
    frmKumite& console = f.console();
    QCOMPARE(console.objectName(), QStringLiteral("frmKumite"));
    QCOMPARE(console.windowTitle(), QStringLiteral("KUMITE - KARATE DO TORVEK RYU"));
    QCOMPARE(console.size(), QSize(934, 627));
    QVERIFY(!console.windowIcon().isNull());
    // Every window shares the one application icon: a fresh icon per window would leave its pixmaps in
    // Qt's pixmap cache for every window ever shown.
    QCOMPARE(console.windowIcon().cacheKey(), applicationIcon().cacheKey());

    // Only the time frame is open at first, so only the clock controls take input until a bout
    // begins.
    QVERIFY(!f.enabled("fraAca"));
    QVERIFY(!f.enabled("fraAo"));
    QVERIFY(f.enabled("fraTiempo"));
    QVERIFY(!f.timerRunning());
    // Found under its name among the window's children, and the very timer the clock's handlers use.
    QCOMPARE(console.findChild<Timer*>(QStringLiteral("Timer1")), console.Timer1);
    // One tick per second, which the 01:00 clock counts down.
    QCOMPARE(console.Timer1->interval(), 1000);
    // Each name doubles as the failure message, so a failing row says which control was visible.
    for (const char* hidden : {"cmdRevision", "fraResultado", "cmdFaltaAca", "cmdFaltaAo", "txtFaltaAca",
                               "txtFaltaAo", "Text1", "txtLlave"})
        QVERIFY2(!f.visible(hidden), hidden);
    QVERIFY(!f.enabled("fraResultado"));

    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("INICIAR"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("01:00"));
    QCOMPARE(f.caption("lblAca"), QStringLiteral("0"));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblSenshuaca"), QString());
    QCOMPARE(f.caption("lblSenshuao"), QString());
    // The minutes and seconds boxes joined with a colon give the same 01:00 as the clock label.
    QCOMPARE(f.caption("txtMin") + ":" + f.caption("txtSegus"), QStringLiteral("01:00"));
    QCOMPARE(f.caption("txtSeg"), QStringLiteral("0"));
    QCOMPARE(f.backColor("cmdOki"), SystemColour::Highlight);
    QCOMPARE(f.foreColor("fraAca"), OleColor(0x0000FF));
    QCOMPARE(f.foreColor("fraAo"), OleColor(0xFF0000));
    // display() returns the audience window, or null until one has been created.
    QCOMPARE(console.display(), nullptr); // the display is not created until a mirrored caption changes
}

void ConsoleLayoutTest::penaltyButtonsStartAtTheButtonFace()
{
    ConsoleFixture f;
    // The side frames are still disabled here, yet each button reports itself enabled: the frame
    // gates input without changing the button's own flag. The static_cast assumes every listed
    // name is a Button.
    for (const QString& name : kPenaltyButtons) {
        QCOMPARE(f.backColor(name), SystemColour::ButtonFace);
        QVERIFY(static_cast<Button*>(f.widget(name))->isColoured());
        QVERIFY(static_cast<Button*>(f.widget(name))->ownEnabled());
    }
}

void ConsoleLayoutTest::gatedButtonIgnoresARealClick_data()
{
    // Each row names a button and the side frame that gates it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sideFrame");
    QTest::newRow("point") << "cmdAcaIppon" << "fraAca";
    QTest::newRow("point Ao") << "cmdAoYuko" << "fraAo";
    QTest::newRow("cancel") << "cmdAnularAca" << "fraAca";
    // This button sits in a category frame inside fraAo, so the gate also reaches through a nested
    // frame.
    QTest::newRow("penalty in a category frame") << "cmdChukokuC1Ao" << "fraAo";
    QTest::newRow("disqualification") << "cmdSHIKca2Aka" << "fraAca";
}

void ConsoleLayoutTest::gatedButtonIgnoresARealClick()
{
    QFETCH(QString, button);
    QFETCH(QString, sideFrame);
    ConsoleFixture f;
    // Shown, so that the mouse and key events are delivered to a real on-screen widget.
    f.console().show();
    QSignalSpy clicks(static_cast<Button*>(f.widget(button)), &QPushButton::clicked);
    f.click(button);
    // A mouse click and the Space key are each tried, and neither may emit clicked.
    QTest::keyClick(f.widget(button), Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);

    // Once its side frame is enabled, the same click goes through.
    f.widget(sideFrame)->setEnabled(true);
    f.click(button);
    // The spy still holds the earlier attempts, so a count of exactly 1 proves both of them were
    // dropped.
    QCOMPARE(clicks.count(), 1);
}

void ConsoleLayoutTest::ungatedControlsRespond()
{
    ConsoleFixture f;
    f.console().show();
    // The start button last: starting the clock closes the time frame around OK.
    for (const char* name : {"cmdSenshuaca", "cmdSenshuao", "Command1", "cmdPantalla", "cmdOki", "cmdPlus",
                             "cmdMinus", "cmdIniciar"}) {
        // A new spy per button, so each count covers only that button's own click.
        QSignalSpy clicks(static_cast<Button*>(f.widget(name)), &QPushButton::clicked);
        f.click(name);
        QVERIFY2(clicks.count() == 1, name);
    }
}

void ConsoleLayoutTest::enterOrSpaceClicksTheStartButton_data()
{
    QTest::addColumn<int>("key");
    // Key values are stored as int and cast back to Qt::Key in the test.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void ConsoleLayoutTest::enterOrSpaceClicksTheStartButton()
{
    QFETCH(int, key);
    ConsoleFixture f;
    f.console().show();
    // Focus only reaches a widget in the active window, so the window is activated before its
    // focus widget is checked.
    QApplication::setActiveWindow(&f.console());
    // The start button holds the focus as the console opens.
    QCOMPARE(f.console().focusWidget(), f.widget("cmdIniciar"));
    QSignalSpy clicks(static_cast<Button*>(f.widget("cmdIniciar")), &QPushButton::clicked);
    // The key goes to whatever widget has the focus, which was just shown to be the start button.
    QTest::keyClick(f.console().focusWidget(), Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

void ConsoleLayoutTest::focusOrder_data()
{
    QTest::addColumn<bool>("sideFramesEnabled");
    QTest::addColumn<QStringList>("cycle");
    // Each list starts and ends at cmdIniciar, so it also checks that Tab wraps around; with the
    // frames disabled the cycle takes 11 presses.
    QTest::newRow("as the console opens") << false
        << QStringList{"cmdIniciar", "txtSeg", "cmdPlus", "cmdMinus", "txtMin", "txtSegus", "cmdOki",
                       "cmdPantalla", "cmdSenshuaca", "cmdSenshuao", "Command1", "cmdIniciar"};
    // With the frames enabled, their penalty, disqualification, point and cancel buttons and the
    // two logs join the cycle at fixed places.
    QTest::newRow("side frames enabled") << true
        << QStringList{"cmdIniciar", "cmdHansokuC1Ao", "cmdHansokuChuiC1Ao", "cmdKeikokuC1Ao", "cmdChukokuC1Ao",
                       "cmdChukokuC2Ao", "cmdKeikokuC2Ao", "cmdHansokuChuiC2Ao", "cmdHansokuC2Ao",
                       "cmdChukokuC1Aka", "cmdKeikokuC1Aka", "cmdHansokuChuiC1Aka", "cmdHansokuC1Aka",
                       "cmdChukokuC2Aka", "cmdKeikokuC2Aka", "cmdHansokuChuiC2Aka", "cmdHansokuC2Aka", "txtSeg",
                       "cmdPlus", "cmdMinus", "txtMin", "txtSegus", "cmdOki", "cmdPantalla", "cmdSenshuaca",
                       "cmdSenshuao", "Command1", "cmdSHIKca1Ao", "cmdSHIKc2Ao", "cmdSHIKca1Aka", "cmdSHIKca2Aka",
                       "cmdAcaIppon", "cmdAcaWazaAri", "cmdAcaYuko", "cmdAnularAca", "txtAca", "txtAo",
                       "cmdAnularAo", "cmdAoYuko", "cmdAoWazaAri", "cmdAoIppon", "cmdIniciar"};
}

void ConsoleLayoutTest::focusOrder()
{
    QFETCH(bool, sideFramesEnabled);
    QFETCH(QStringList, cycle);
    ConsoleFixture f;
    // The frames are set before the window is shown, so the focus chain is built with the row's
    // gate already in place.
    f.console().fraAca->setEnabled(sideFramesEnabled);
    f.console().fraAo->setEnabled(sideFramesEnabled);
    f.console().show();
    QApplication::setActiveWindow(&f.console());
    // Waits for activation, because Tab only moves the focus once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&f.console()));
    f.widget("cmdIniciar")->setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    // One Tab press per remaining entry, cycle.size() - 1 in all, recording each new focus widget
    // by name.
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, cycle);
}

void ConsoleLayoutTest::stackingPutsSenshuMarksInFrontOfNames()
{
    ConsoleFixture f;
    // children() lists siblings back to front. A pair that are not siblings fails, rather than counting the
    // one missing from the list as behind.
    const auto inFront = [&](const char* front, const char* back) {
        // The front widget's parent lists the siblings; the back widget is looked up in that same
        // list.
        const QObjectList order = f.widget(front)->parentWidget()->children();
        return order.contains(f.widget(back)) && order.indexOf(f.widget(front)) > order.indexOf(f.widget(back));
    };
    QVERIFY(inFront("lblSenshuaca", "lblCompetidorAca"));
    QVERIFY(inFront("lblSenshuaca", "lblGimnasioAca"));
    QVERIFY(inFront("lblSenshuao", "lblCompetidorAo"));
    QVERIFY(inFront("lblSenshuao", "lblGimnasioAo"));
    QVERIFY(inFront("cmdAcaIppon", "lblSenshuaca")); // buttons lie in front of labels
    QVERIFY(inFront("txtMin", "Label1"));
    // Frame3 stacks its column in its own order: SHIKKAKU in front, then CHUKOKU, HANSOKU at the back.
    QVERIFY(inFront("cmdSHIKca1Ao", "cmdChukokuC1Ao"));
    // Along the Ao column: SHIKKAKU, then CHUKOKU, then HANSOKU, from front to back.
    QVERIFY(inFront("cmdChukokuC1Ao", "cmdHansokuC1Ao"));
    // The Aka pair is stacked the other way round, with HANSOKU in front of CHUKOKU.
    QVERIFY(inFront("cmdHansokuC1Aka", "cmdChukokuC1Aka"));
}

// Creates the application, runs every slot and returns the failure count; the .moc include builds
// the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(ConsoleLayoutTest)
#include "test_console_layout.moc"
