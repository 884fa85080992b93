// Setting the bout time: OK writes the typed time, + and - move the clock's seconds, bad input is refused.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QTest>

namespace {
// The single recorded message box that every refused input must produce; the tests compare whole
// lists, so this also checks that it appears exactly once.
const RecordingMessageBox::Shown kRefused{"ERROR EN ASIGNACION DE VALORES", "ERROR", MessageBox::Icon::Critical};

// Fills only the two time-frame boxes and commits nothing, so each caller chooses which button
// applies them: cmdOki checks them, Command1 copies them.
void typeTime(ConsoleFixture& f, const QString& minutes, const QString& seconds)
{
    f.setText("txtMin", minutes);
    f.setText("txtSegus", seconds);
}
} // namespace

// Each test builds a fresh ConsoleFixture, drives it through its buttons and text boxes, and then
// checks the clock label, the recorded message boxes and the text left in the boxes.
class BoutTimeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function; after that, every test and data row works on its
    // own ConsoleFixture.
    void initTestCase() { setUpApplication(); }
    void okSetsTheClock_data();
    void okSetsTheClock();
    void okOnlyWhileTheTimeFrameIsOpen();
    void stepsTheSeconds_data();
    void stepsTheSeconds();
    void stepsTheWholeSecondsField_data();
    void stepsTheWholeSecondsField();
    void stepsARunningClock_data();
    void stepsARunningClock();
};

void BoutTimeTest::okSetsTheClock_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("shows"); // the clock afterwards; "01:00" as laid out when refused
    QTest::addColumn<bool>("refused");
    QTest::newRow("02 30") << "02" << "30" << "02:30" << false;
    // Zero minutes is refused even with valid seconds, so OK cannot set a 00:30 bout; a refused
    // row leaves the clock at its initial "01:00".
    QTest::newRow("minutes 00") << "00" << "30" << "01:00" << true;
    QTest::newRow("minutes -1") << "-1" << "30" << "01:00" << true;
    QTest::newRow("minutes letters") << "ab" << "30" << "01:00" << true;
    // "1" and "001" are refused while "75" passes, so the length of the minutes text is checked,
    // not only its value.
    QTest::newRow("minutes 1") << "1" << "30" << "01:00" << true;
    QTest::newRow("minutes 001") << "001" << "30" << "01:00" << true;
    // The seconds must also be exactly two characters, and 60 or a negative value is refused even
    // at that length.
    QTest::newRow("seconds 5") << "02" << "5" << "01:00" << true;
    QTest::newRow("seconds empty") << "02" << "" << "01:00" << true;
    QTest::newRow("seconds 59") << "02" << "59" << "02:59" << false;
    QTest::newRow("seconds 60") << "02" << "60" << "01:00" << true;
    QTest::newRow("seconds -5") << "02" << "-5" << "01:00" << true;
    // Let through as typed; the countdown copes with them.
    QTest::newRow("minutes 75") << "75" << "00" << "75:00" << false;
    // "1a" passes and is shown verbatim, even though "ab" is refused.
    QTest::newRow("minutes digit and letter") << "1a" << "00" << "1a:00" << false;
}

// Each row types both boxes on a fresh console and presses OK. The last two checks confirm that OK
// leaves the typed text in the boxes, whether it was refused or not.
void BoutTimeTest::okSetsTheClock()
{
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, shows);
    QFETCH(bool, refused);
    ConsoleFixture f;
    typeTime(f, minutes, seconds);
    f.click("cmdOki");
    QCOMPARE(f.caption("lblTiempo"), shows);
    // A refused row must record exactly one refusal message, and an accepted row must record none.
    QCOMPARE(f.messages.shown, refused ? QList{kRefused} : QList<RecordingMessageBox::Shown>{});
    QCOMPARE(f.caption("txtMin"), minutes);
    QCOMPARE(f.caption("txtSegus"), seconds);
}

// The typed 02:30 would be accepted on a fresh console; here the clock must stay at its initial
// 01:00 after a start and a pause.
void BoutTimeTest::okOnlyWhileTheTimeFrameIsOpen()
{
    ConsoleFixture f;
    f.click("cmdIniciar");
    f.click("cmdIniciar"); // paused: the time frame stays closed until the console reset
    typeTime(f, "02", "30");
    f.click("cmdOki");
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("01:00"));
}

void BoutTimeTest::stepsTheSeconds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from"); // set with OK as minutes and seconds
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<bool>("refused");
    // A step of 0, 60, -5 or letters is refused and leaves the clock as it was.
    QTest::newRow("+ step 0") << "cmdPlus" << "01:30" << "0" << "01:30" << true;
    QTest::newRow("- step 0") << "cmdMinus" << "01:30" << "0" << "01:30" << true;
    QTest::newRow("+ step 60") << "cmdPlus" << "01:30" << "60" << "01:30" << true;
    QTest::newRow("- step 60") << "cmdMinus" << "01:30" << "60" << "01:30" << true;
    QTest::newRow("+ step letters") << "cmdPlus" << "01:30" << "ab" << "01:30" << true;
    QTest::newRow("- step letters") << "cmdMinus" << "01:30" << "ab" << "01:30" << true;
    QTest::newRow("+ step -5") << "cmdPlus" << "01:30" << "-5" << "01:30" << true;
    QTest::newRow("+ 15 from 01:30") << "cmdPlus" << "01:30" << "15" << "01:45" << false;
    // "+" never carries into the minutes: 50 + 15 gives 65 seconds, shown as "01:65".
    QTest::newRow("+ 15 from 01:50 passes 59") << "cmdPlus" << "01:50" << "15" << "01:65" << false;
    QTest::newRow("+ 59 from 01:00") << "cmdPlus" << "01:00" << "59" << "01:59" << false;
    QTest::newRow("- 15 from 01:20") << "cmdMinus" << "01:20" << "15" << "01:05" << false;
    // "-" never borrows from the minutes: 10 - 15 is clamped to 00, which leaves "01:00".
    QTest::newRow("- 15 from 01:10 stops at 00") << "cmdMinus" << "01:10" << "15" << "01:00" << false;
    QTest::newRow("- 5 from 01:05") << "cmdMinus" << "01:05" << "5" << "01:00" << false;
    // Fractional steps are accepted: 30 + 1.5 is written as "31.5", so the seconds field leaves
    // its two-digit form, while 1 - 1.5 still clamps to 00.
    QTest::newRow("+ 1.5 from 01:30") << "cmdPlus" << "01:30" << "1.5" << "01:31.5" << false;
    QTest::newRow("- 1.5 from 01:01 stops at 00") << "cmdMinus" << "01:01" << "1.5" << "01:00" << false;
}

// The starting clock is set through OK and checked to have taken before the step is typed and the
// row's button is pressed.
void BoutTimeTest::stepsTheSeconds()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, step);
    QFETCH(QString, shows);
    QFETCH(bool, refused);
    ConsoleFixture f;
    // The fixed positions split every "from" in the table correctly only because each one is
    // "mm:ss" with two minute characters.
    typeTime(f, from.left(2), from.mid(3));
    f.click("cmdOki");
    QCOMPARE(f.caption("lblTiempo"), from);
    f.setText("txtSeg", step);
    f.click(button);
    QCOMPARE(f.caption("lblTiempo"), shows);
    QCOMPARE(f.messages.shown, refused ? QList{kRefused} : QList<RecordingMessageBox::Shown>{});
    // A refused step is reset to "0" in the step box; an accepted step is left as typed.
    QCOMPARE(f.caption("txtSeg"), refused ? QStringLiteral("0") : step);
}

void BoutTimeTest::stepsTheWholeSecondsField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from"); // the clock text, as the console reset copies the typed boxes
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    // Seconds of three and four digits, which "+" reaches, are read and written whole.
    QTest::newRow("+ 57 from 00:59") << "cmdPlus" << "00:59" << "57" << "00:116";
    QTest::newRow("+ 57 from 00:116") << "cmdPlus" << "00:116" << "57" << "00:173";
    QTest::newRow("- 57 from 00:116") << "cmdMinus" << "00:116" << "57" << "00:59";
    QTest::newRow("- 59 from 00:116") << "cmdMinus" << "00:116" << "59" << "00:57";
    // "-" clamps at zero and writes "00", dropping the three-digit width of "045".
    QTest::newRow("- 59 from 00:045 stops at 00") << "cmdMinus" << "00:045" << "59" << "00:00";
    // "+" does not keep leading zeros: "0116" plus 1 is written as "117".
    QTest::newRow("+ 1 from 00:0116") << "cmdPlus" << "00:0116" << "1" << "00:117";
    // The seconds field grows as needed: 9999 + 1 is written with five digits.
    QTest::newRow("+ 1 from 00:9999") << "cmdPlus" << "00:9999" << "1" << "00:10000";
    // 1000 - 59 = 941, and the result is written without padding back to the old width.
    QTest::newRow("- 59 from 01:1000") << "cmdMinus" << "01:1000" << "59" << "01:941";
    // Fields of one digit, and minutes of three: the minutes field stays as it is.
    QTest::newRow("+ 15 from 2:00") << "cmdPlus" << "2:00" << "15" << "2:15";
    QTest::newRow("+ 10 from 01:5") << "cmdPlus" << "01:5" << "10" << "01:15";
    QTest::newRow("+ 5 from 1:5") << "cmdPlus" << "1:5" << "5" << "1:10";
    QTest::newRow("- 10 from 1:5 stops at 00") << "cmdMinus" << "1:5" << "10" << "1:00";
    QTest::newRow("+ 15 from 100:30") << "cmdPlus" << "100:30" << "15" << "100:45";
    QTest::newRow("- 15 from :40") << "cmdMinus" << ":40" << "15" << ":25";
    // Without a colon: the first three characters, then the two after them read as the seconds.
    QTest::newRow("+ 15 without a colon") << "cmdPlus" << "0130" << "15" << "01315";
    // For "0145" the kept part is "014" and the seconds read are "5", so 5 - 5 = 0 is written as
    // "00" to give "01400".
    QTest::newRow("- 5 without a colon") << "cmdMinus" << "0145" << "5" << "01400";
    // An empty clock keeps nothing and reads its seconds as 0, so "+" writes the step alone.
    QTest::newRow("+ 15 on an empty clock") << "cmdPlus" << "" << "15" << "15";
}

// No row expects a message box: these clocks are reached without OK's check, through Command1 or
// by writing the label directly.
void BoutTimeTest::stepsTheWholeSecondsField()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, step);
    QFETCH(QString, shows);
    ConsoleFixture f;
    // This splits at the real colon, unlike the fixed positions in stepsTheSeconds, so fields of
    // any width reach Command1 intact.
    const qsizetype colon = from.indexOf(u':');
    if (colon >= 0) {
        typeTime(f, from.left(colon), from.mid(colon + 1));
        f.click("Command1");
    } else {
        f.console().lblTiempo->setCaption(from); // no operator's way leaves the clock without a colon
    }
    QCOMPARE(f.caption("lblTiempo"), from);
    f.setText("txtSeg", step);
    f.click(button);
    QCOMPARE(f.caption("lblTiempo"), shows);
    QVERIFY(f.messages.shown.isEmpty());
}

void BoutTimeTest::stepsARunningClock_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("showsAtOnce");
    QTest::addColumn<int>("ticksAfter");
    QTest::addColumn<QString>("showsAfter");
    QTest::addColumn<bool>("timeUp");
    // Ten ticks from 01:00 give 00:50, so "+" 5 shows 00:55 at once and the next tick counts on to
    // 00:54.
    QTest::newRow("+ counts on from the new time") << 10 << "cmdPlus" << "5" << "00:55" << 1 << "00:54" << false;
    QTest::newRow("- counts on from the new time") << 10 << "cmdMinus" << "5" << "00:45" << 1 << "00:44" << false;
    // Fifty ticks give 00:10, and "-" 15 clamps the clock to 00:00 without stopping it; the next
    // tick then steps 00:00 to 00:01.
    QTest::newRow("- to 00:00 does not end the bout") << 50 << "cmdMinus" << "15" << "00:00" << 1 << "00:01"
                                                      << false;
    // The second tick after the click counts 00:01 down to 00:00, and only then does the bout end
    // with "FIN".
    QTest::newRow("- to 00:00, time up a tick later") << 50 << "cmdMinus" << "15" << "00:00" << 2 << "00:00"
                                                      << true;
}

// The clock starts from its initial 01:00 and is stepped while the timer runs. The test checks
// that the click does not stop the timer, then lets ticksAfter more ticks pass.
void BoutTimeTest::stepsARunningClock()
{
    QFETCH(int, ticks);
    QFETCH(QString, button);
    QFETCH(QString, step);
    QFETCH(QString, showsAtOnce);
    QFETCH(int, ticksAfter);
    QFETCH(QString, showsAfter);
    QFETCH(bool, timeUp);
    ConsoleFixture f;
    f.click("cmdIniciar");
    f.tick(ticks);
    f.setText("txtSeg", step);
    f.click(button);
    QCOMPARE(f.caption("lblTiempo"), showsAtOnce);
    QVERIFY(f.timerRunning());
    f.tick(ticksAfter);
    QCOMPARE(f.caption("lblTiempo"), showsAfter);
    QCOMPARE(f.timerRunning(), !timeUp);
    // While the clock runs, the button keeps "YAME !!!"; it changes to "FIN" only when a tick
    // reaches time up.
    QCOMPARE(f.caption("cmdIniciar"), timeUp ? QStringLiteral("FIN") : QStringLiteral("YAME !!!"));
}

QTEST_MAIN(BoutTimeTest)
#include "test_bout_time.moc"
