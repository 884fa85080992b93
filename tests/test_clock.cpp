// The match clock and the start/stop button: states, warning, time up, and the end-of-bout decision.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QTest>

namespace {
// The colours that backColor and foreColor results are compared against; kButtonText is also the
// indicator's colour after the warning, after time up and after an undecided bout.
constexpr quint32 kGreen = 0x00C000;
constexpr quint32 kDarkYellow = 0x00C0C0;
constexpr quint32 kButtonText = 0x80000012;

// Every caption the indicator and the clock are given, in order, as the display receives them.
struct CaptionLog {
    // The log connects only when it is constructed, so captions written before then are not
    // recorded. The lambdas capture this, so the log has to stay alive while the labels can still
    // change.
    explicit CaptionLog(frmKumite& console)
    {
        // One list shared by all three labels keeps their writes interleaved in the order the
        // display receives them, which lets tests check sequences that cross labels.
        for (Label* label : {console.lblTiempo, console.lblPunto, console.lblTipo})
            QObject::connect(label, &Label::changed, [this, label] { writes << label->caption(); });
    }
    QStringList writes;
};

// A bout started from "01:00" and run to time up.
void runOut(ConsoleFixture& f)
{
    // Sixty ticks take the initial 01:00 to 00:00, and that tick stops the timer and shows "FIN".
    f.click("cmdIniciar");
    f.tick(60);
}
} // namespace

// Each test drives cmdIniciar and the fixture's tick on a fresh ConsoleFixture. It checks the
// button's caption and colour, the timer, which frames are enabled, and the indicator labels.
class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void buttonStates_data();
    void buttonStates();
    void countsDownFromOneMinute();
    void warnsOnlyOnTheTickLandingOnFifteen_data();
    void warnsOnlyOnTheTickLandingOnFifteen();
    void timeUpStopsAndWaitsForTheDecision();
    void decidesTheBout_data();
    void decidesTheBout();
    void restartedAtZeroRunsOutAgain();
    void pauseLosesNothing();
    void countsDownTextsPastFiftyNine_data();
    void countsDownTextsPastFiftyNine();
    void typedOneDigitMinutesCountAfterReset();
    void longestTypedFieldsCountDown();
};

// Each row sets the button's caption, clicks it, ticks, clicks again, and then checks the whole
// state. The rows trace INICIAR to YAME !!! (running), then TSUZUKETE (paused), back to YAME !!!,
// then FIN at time up, and finally a disabled Iniciar once the bout is decided.
void ClockTest::buttonStates_data()
{
    QTest::addColumn<QString>("caption"); // set before the clicks, as another handler would leave it
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("clicksAfter");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("sidesEnabled");
    QTest::addColumn<bool>("timeFrameEnabled");
    QTest::newRow("ready") << "INICIAR" << 0 << 0 << 0 << "INICIAR" << kGreen << true << false << false << true;
    QTest::newRow("running") << "INICIAR" << 1 << 0 << 0 << "YAME !!!" << kDarkYellow << true << true << false
                             << false;
    QTest::newRow("paused") << "INICIAR" << 2 << 0 << 0 << "TSUZUKETE" << kGreen << true << false << true << false;
    QTest::newRow("resumed") << "INICIAR" << 3 << 0 << 0 << "YAME !!!" << kDarkYellow << true << true << false
                             << false;
    // At time up the timer stops and the button stays enabled as "FIN"; the side frames become
    // enabled while the time frame stays closed.
    QTest::newRow("time up") << "INICIAR" << 1 << 60 << 0 << "FIN" << kDarkYellow << true << false << true << false;
    QTest::newRow("time up after a pause") << "INICIAR" << 3 << 60 << 0 << "FIN" << kDarkYellow << true << false
                                           << true << false;
    // Clicking "FIN" decides the bout: the button turns to a green "Iniciar" but is disabled, and
    // every frame is disabled.
    QTest::newRow("decided") << "INICIAR" << 1 << 60 << 1 << "Iniciar" << kGreen << false << false << false
                             << false;
    // A button reading "Iniciar" starts the clock just as "INICIAR" does.
    QTest::newRow("decided caption starts") << "Iniciar" << 1 << 0 << 0 << "YAME !!!" << kDarkYellow << true
                                            << true << false << false;
    // A lowercase "yame" is not taken as "YAME !!!": the click changes nothing, and the caption,
    // colour and frames stay as set.
    QTest::newRow("other first letter") << "yame" << 1 << 0 << 0 << "yame" << kGreen << true << false << false
                                        << true;
    // An empty caption also makes the click change nothing.
    QTest::newRow("empty caption") << "" << 1 << 0 << 0 << "" << kGreen << true << false << false << true;
}

void ClockTest::buttonStates()
{
    QFETCH(QString, caption);
    QFETCH(int, clicks);
    QFETCH(int, ticks);
    QFETCH(int, clicksAfter);
    QFETCH(QString, shows);
    QFETCH(quint32, colour);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, running);
    QFETCH(bool, sidesEnabled);
    QFETCH(bool, timeFrameEnabled);
    ConsoleFixture f;
    f.console().cmdIniciar->setCaption(caption);
    f.clickRepeatedly("cmdIniciar", clicks);
    f.tick(ticks);
    f.clickRepeatedly("cmdIniciar", clicksAfter);
    QCOMPARE(f.caption("cmdIniciar"), shows);
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(colour));
    QCOMPARE(f.enabled("cmdIniciar"), buttonEnabled);
    QCOMPARE(f.timerRunning(), running);
    QCOMPARE(f.enabled("fraAca"), sidesEnabled);
    QCOMPARE(f.enabled("fraAo"), sidesEnabled);
    QCOMPARE(f.enabled("fraTiempo"), timeFrameEnabled);
    // In every row, cmdRevision must be visible exactly when the start button is disabled.
    QCOMPARE(f.visible("cmdRevision"), !buttonEnabled);
}

// One tick from 01:00 gives 00:59, and 58 more give 00:01. The timer is still running because time
// up comes only on the sixtieth tick.
void ClockTest::countsDownFromOneMinute()
{
    ConsoleFixture f;
    f.click("cmdIniciar");
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:59"));
    f.tick(58);
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:01"));
    QVERIFY(f.timerRunning());
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("YAME !!!"));
}

void ClockTest::warnsOnlyOnTheTickLandingOnFifteen_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("minusStep"); // "-" clicked after the ticks, then one more tick; 0: no click
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("warnings");
    // Forty-five ticks from 01:00 land on 00:15, the tick that warns.
    QTest::newRow("lands on 00:15") << 45 << 0 << "00:15" << 1;
    // The warning is written once; the tick to 00:14 does not repeat it, though the indicator
    // keeps showing it.
    QTest::newRow("not repeated at 00:14") << 46 << 0 << "00:14" << 1;
    QTest::newRow("not before") << 44 << 0 << "00:16" << 0;
    // Forty ticks give 00:20, "-" 10 gives 00:10 and the next tick gives 00:09, so jumping over
    // 00:15 with a step never warns.
    QTest::newRow("moved from 00:20 to 00:10") << 40 << 10 << "00:09" << 0;
    // Thirty ticks give 00:30 and "-" 14 gives 00:16, so the next tick lands on 00:15 and does
    // warn.
    QTest::newRow("moved from 00:30 to 00:16, then lands") << 30 << 14 << "00:15" << 1;
}

// The warning is detected by counting "ATOSHI BARAKU" in the caption log, so a repeat on a later
// tick would push the count above one.
void ClockTest::warnsOnlyOnTheTickLandingOnFifteen()
{
    QFETCH(int, ticks);
    QFETCH(int, minusStep);
    QFETCH(QString, shows);
    QFETCH(int, warnings);
    ConsoleFixture f;
    frmKumite& console = f.console();
    // The warning overwrites whatever the indicator showed.
    console.lblPunto->setForeColor(OleColor(0x0000FF));
    console.lblPunto->setCaption("AKA");
    CaptionLog log(console);
    f.click("cmdIniciar");
    f.tick(ticks);
    if (minusStep) {
        f.setText("txtSeg", QString::number(minusStep));
        f.click("cmdMinus");
        f.tick();
    }
    QCOMPARE(f.caption("lblTiempo"), shows);
    QCOMPARE(log.writes.count("ATOSHI BARAKU"), warnings);
    if (warnings) {
        QCOMPARE(f.caption("lblPunto"), QStringLiteral("-"));
        QCOMPARE(f.foreColor("lblPunto"), OleColor(kButtonText));
        QCOMPARE(f.caption("lblTipo"), QStringLiteral("ATOSHI BARAKU"));
        QCOMPARE(f.foreColor("lblTipo"), OleColor(kButtonText));
        // Within the warning tick, the clock's caption is written first, followed by the two
        // indicator captions in this order.
        const qsizetype at = log.writes.indexOf("00:15");
        QCOMPARE(log.writes.mid(at, 3), (QStringList{"00:15", "-", "ATOSHI BARAKU"}));
    } else {
        QCOMPARE(f.caption("lblPunto"), QStringLiteral("AKA"));
    }
    QVERIFY(f.messages.shown.isEmpty());
}

// Fifty-nine ticks bring the clock to 00:01, so the single tick that follows is the one that
// reaches time up.
void ClockTest::timeUpStopsAndWaitsForTheDecision()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    CaptionLog log(console);
    f.click("cmdIniciar");
    f.tick(59);
    console.lblTipo->setForeColor(OleColor(0xC00000)); // as a point of Ao's after the warning leaves it
    // Both colours are in place when the display sees the first caption.
    OleColor tipoColourSeen;
    QObject::connect(console.lblPunto, &Label::changed, [&] { tipoColourSeen = console.lblTipo->foreColor(); });
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:00"));
    QVERIFY(!f.timerRunning());
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("FIN"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(kDarkYellow));
    QVERIFY(f.enabled("cmdIniciar"));
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("TIEMPO"));
    QCOMPARE(f.foreColor("lblPunto"), OleColor(kButtonText));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("FINALIZADO"));
    QCOMPARE(f.foreColor("lblTipo"), OleColor(kButtonText));
    // tipoColourSeen holds lblTipo's colour as it was at the last lblPunto change, which is the
    // "TIEMPO" write.
    QCOMPARE(tipoColourSeen, OleColor(kButtonText));
    QCOMPARE(log.writes.mid(log.writes.size() - 3), (QStringList{"00:00", "TIEMPO", "FINALIZADO"}));
    // At time up both side frames are enabled, and cmdRevision stays hidden until the decision
    // click.
    QVERIFY(f.enabled("fraAca"));
    QVERIFY(f.enabled("fraAo"));
    QVERIFY(!f.visible("cmdRevision"));
}

// Each row sets the scores and the senshu labels before the bout runs out, and the click on "FIN"
// then decides. The higher score wins as a number; on a tie, the side whose senshu label reads
// exactly "SENSHU" wins; otherwise the result is "HANTEI".
void ClockTest::decidesTheBout_data()
{
    QTest::addColumn<QString>("akaScore");
    QTest::addColumn<QString>("aoScore");
    QTest::addColumn<QString>("akaSenshu");
    QTest::addColumn<QString>("aoSenshu");
    QTest::addColumn<QStringList>("indicator"); // the captions the decision writes, in order
    QTest::addColumn<quint32>("puntoColour");
    QTest::addColumn<quint32>("tipoColour");
    QTest::addColumn<bool>("panelFilled");
    const QStringList akaWins{"AKA", "NO KACHI"};
    const QStringList aoWins{"AO", "NO KACHI"};
    const quint32 red = 0x0000FF, darkRed = 0x0000C0, blue = 0xFF0000, darkBlue = 0xC00000;
    QTest::newRow("Aka on points") << "5" << "3" << "" << "" << akaWins << red << darkRed << true;
    QTest::newRow("Ao on points") << "2" << "4" << "" << "" << aoWins << blue << darkBlue << true;
    // Compared as text, "9" would beat "10", so this row shows the scores are compared as numbers.
    QTest::newRow("10 beats 9 as numbers") << "10" << "9" << "" << "" << akaWins << red << darkRed << true;
    QTest::newRow("9 loses to 10") << "9" << "10" << "" << "" << aoWins << blue << darkBlue << true;
    // More points win even when the other side holds "SENSHU".
    QTest::newRow("points beat senshu") << "1" << "0" << "" << "SENSHU" << akaWins << red << darkRed << true;
    // On a tie the winner panel stays "-" even when senshu decides; only a points win fills it.
    QTest::newRow("tie, Ao senshu") << "3" << "3" << "" << "SENSHU" << aoWins << blue << darkBlue << false;
    QTest::newRow("tie, Aka senshu") << "3" << "3" << "SENSHU" << "" << akaWins << red << darkRed << false;
    QTest::newRow("tie, no senshu") << "0" << "0" << "" << "" << QStringList{"HANTEI", "-"} << kButtonText
                                    << kButtonText << false;
    // Text that does not read as a number counts as 0, and so does an empty score, which makes
    // this a 0-0 tie.
    QTest::newRow("unreadable scores count as 0") << "abc" << "" << "" << "" << QStringList{"HANTEI", "-"}
                                                  << kButtonText << kButtonText << false;
    // A lowercase "senshu" matches no case, so the decision writes nothing: the indicator keeps
    // "TIEMPO" and "FINALIZADO" in kButtonText.
    QTest::newRow("tie, other senshu text") << "0" << "0" << "" << "senshu" << QStringList{} << kButtonText
                                            << kButtonText << false;
}

void ClockTest::decidesTheBout()
{
    QFETCH(QString, akaScore);
    QFETCH(QString, aoScore);
    QFETCH(QString, akaSenshu);
    QFETCH(QString, aoSenshu);
    QFETCH(QStringList, indicator);
    QFETCH(quint32, puntoColour);
    QFETCH(quint32, tipoColour);
    QFETCH(bool, panelFilled);
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.lblAca->setCaption(akaScore);
    console.lblAo->setCaption(aoScore);
    console.lblSenshuaca->setCaption(akaSenshu);
    console.lblSenshuao->setCaption(aoSenshu);
    // As a console reset leaves the winner panel, so a filled one shows.
    console.lblComGan->setCaption("-");
    console.lblGimGan->setCaption("-");
    runOut(f);
    // The log is created after runOut, so it holds only what the decision click writes.
    CaptionLog log(console);
    f.click("cmdIniciar");

    QCOMPARE(log.writes, indicator);
    // An empty expected list means the decision wrote nothing, so the indicator still shows what
    // time up left there.
    const QStringList shown = indicator.isEmpty() ? QStringList{"TIEMPO", "FINALIZADO"} : indicator;
    QCOMPARE(f.caption("lblPunto"), shown[0]);
    QCOMPARE(f.foreColor("lblPunto"), OleColor(puntoColour));
    QCOMPARE(f.caption("lblTipo"), shown[1]);
    QCOMPARE(f.foreColor("lblTipo"), OleColor(tipoColour));
    QCOMPARE(f.caption("lblComGan"), panelFilled ? QStringLiteral("COMPETIDOR") : QStringLiteral("-"));
    QCOMPARE(f.caption("lblGimGan"), panelFilled ? QStringLiteral("GIMNASIO") : QStringLiteral("-"));
    // fraResultado is enabled only on a points win, yet it stays hidden in every row.
    QCOMPARE(f.enabled("fraResultado"), panelFilled);
    QVERIFY(!f.visible("fraResultado"));

    // Every decision leaves the button disabled as a green "Iniciar", with the side frames
    // disabled and cmdRevision shown.
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(kGreen));
    QVERIFY(!f.enabled("cmdIniciar"));
    QVERIFY(!f.timerRunning());
    QVERIFY(!f.enabled("fraAca"));
    QVERIFY(!f.enabled("fraAo"));
    QVERIFY(f.visible("cmdRevision"));
}

// After a decided bout and a successful requestReview, the next click restarts the clock from
// 00:00. Stepping 00:00 gives 00:01, so the first tick shows 00:01 and the second reaches 00:00
// and ends the bout again.
void ClockTest::restartedAtZeroRunsOutAgain()
{
    ConsoleFixture f;
    runOut(f);
    f.click("cmdIniciar");
    QVERIFY(f.requestReview());
    f.click("cmdIniciar");
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("YAME !!!"));
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:01"));
    QVERIFY(f.timerRunning());
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:00"));
    QVERIFY(!f.timerRunning());
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("FIN"));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("FINALIZADO"));
}

// Thirty ticks and then a pause: the clock keeps 00:30 while stopped, and the first tick after
// resuming gives 00:29, so no second is lost or skipped across the pause.
void ClockTest::pauseLosesNothing()
{
    ConsoleFixture f;
    f.click("cmdIniciar");
    f.tick(30);
    f.click("cmdIniciar");
    QVERIFY(!f.timerRunning());
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:30"));
    f.click("cmdIniciar");
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:29"));
}

void ClockTest::countsDownTextsPastFiftyNine_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("tipo");
    // 61:00 borrows to 60:59, so minutes past 59 keep counting; 3660 ticks (61 × 60) reach 00:00.
    QTest::newRow("minutes past 59, first tick") << "61:00" << 1 << "60:59" << "-";
    QTest::newRow("minutes past 59, last tick") << "61:00" << 3660 << "00:00" << "FINALIZADO";
    // 01:65 is 60 + 65 = 125 seconds, so 125 ticks reach 00:00.
    QTest::newRow("seconds past 59, first tick") << "01:65" << 1 << "01:64" << "-";
    // 00:75 is 75 seconds, so 60 ticks reach 00:15, and the warning fires even though the text
    // started past 59.
    QTest::newRow("seconds past 59, warning") << "00:75" << 60 << "00:15" << "ATOSHI BARAKU";
    QTest::newRow("seconds past 59, last tick") << "01:65" << 125 << "00:00" << "FINALIZADO";
    // A text that is not digits, a colon and digits is left as it is and never reaches time up, so
    // the timer keeps running.
    QTest::newRow("fraction stays") << "01:31.5" << 3 << "01:31.5" << "-";
    QTest::newRow("letter stays") << "1a:00" << 3 << "1a:00" << "-";
    QTest::newRow("empty stays") << "" << 3 << "" << "-";
    // 01:0 reads as 60 seconds; three ticks give 00:57, and the borrow writes the seconds with two
    // digits.
    QTest::newRow("one-digit seconds count, widened by the borrow") << "01:0" << 3 << "00:57" << "-";
    // One-digit minutes stay one digit: 2:00 gives 1:59, and 105 ticks reach 0:15 and warn.
    QTest::newRow("one-digit minutes, first tick") << "2:00" << 1 << "1:59" << "-";
    QTest::newRow("one-digit minutes, warning") << "2:00" << 105 << "0:15" << "ATOSHI BARAKU";
    QTest::newRow("one-digit minutes, last tick") << "2:00" << 120 << "0:00" << "FINALIZADO";
    QTest::newRow("seconds past 99, first tick") << "01:120" << 1 << "01:119" << "-";
    // 01:120 is 180 seconds, and at zero the seconds keep their three-digit width, giving
    // "00:000".
    QTest::newRow("seconds past 99, last tick") << "01:120" << 180 << "00:000" << "FINALIZADO";
    QTest::newRow("empty minutes stay") << ":00" << 3 << ":00" << "-";
}

// The label is overwritten after the start click, so the tick reads whatever text is there,
// including texts no operator's input would produce.
void ClockTest::countsDownTextsPastFiftyNine()
{
    QFETCH(QString, clock);
    QFETCH(int, ticks);
    QFETCH(QString, shows);
    QFETCH(QString, tipo);
    ConsoleFixture f;
    f.click("cmdIniciar");
    f.console().lblTiempo->setCaption(clock);
    f.tick(ticks);
    QCOMPARE(f.caption("lblTiempo"), shows);
    QCOMPARE(f.caption("lblTipo"), tipo);
    // The timer must stop exactly when lblTipo reads "FINALIZADO", which in these rows only time
    // up writes.
    QCOMPARE(f.timerRunning(), tipo != "FINALIZADO");
    QVERIFY(f.messages.shown.isEmpty());
}

// As a new operator would: "2" and "00" typed, then "NUEVO ENCUENTRO", which copies the boxes unchecked.
void ClockTest::typedOneDigitMinutesCountAfterReset()
{
    ConsoleFixture f;
    f.setText("txtMin", "2");
    f.click("Command1");
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("2:00"));
    f.click("cmdIniciar");
    f.tick();
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("1:59"));
    // displayCaption is checked as well, so the display must follow the label's one-digit form.
    QCOMPARE(f.displayCaption("lblTiempo"), QStringLiteral("1:59"));
    // These 119 ticks make 120 in all, exactly the two minutes typed.
    f.tick(119);
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("0:00"));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("FIN"));
    QVERIFY(!f.timerRunning());
}

// A text box holds up to 32767 characters, and the reset copies them unchecked: the clock counts such a field
// exactly, as digits, and the display follows.
void ClockTest::longestTypedFieldsCountDown()
{
    ConsoleFixture f;
    const int longest = 32767;
    f.setText("txtMin", QString(longest, u'9'));
    f.setText("txtSegus", QString(longest, u'0'));
    f.click("Command1");
    f.click("cmdIniciar");
    f.tick(2);
    // The first tick borrows: the last minute digit becomes 8 and the seconds become 32765 zeros
    // then "59". The second tick gives "58", and both fields keep their 32767-character width.
    const QString expected = QString(longest - 1, u'9') + u'8' + u':' + QString(longest - 2, u'0') + "58";
    QCOMPARE(f.caption("lblTiempo"), expected);
    QCOMPARE(f.displayCaption("lblTiempo"), expected);
    QVERIFY(f.timerRunning());
}

QTEST_MAIN(ClockTest)
#include "test_clock.moc"
