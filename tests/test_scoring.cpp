// Awarding and cancelling points: score, log and indicator, the 8-point lead, and what a cancel takes back.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <utility>

namespace {

// Writes both score captions directly instead of clicking award buttons, so a test can start from
// any score, including a negative one such as "-3", without going through the award logic.
void setScores(ConsoleFixture& f, const QString& aka, const QString& ao)
{
    f.console().lblAca->setCaption(aka);
    f.console().lblAo->setCaption(ao);
}

// True only when the log's text is taller than its box, because the vertical scroll bar's maximum
// stays 0 until there is something to scroll. The widget must be a MemoTextBox for the cast to
// succeed.
bool scrolls(ConsoleFixture& f, const QString& log)
{
    return qobject_cast<MemoTextBox*>(f.widget(log))->verticalScrollBar()->maximum() > 0;
}

} // namespace

// Each private slot is run by QTest, and each slot with a _data partner runs once per row that the
// partner adds.
class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot, so every ConsoleFixture below is built in an application
    // that is already set up.
    void initTestCase() { setUpApplication(); }
    void awardsAPoint_data();
    void awardsAPoint();
    void awardsInARowAddUp();
    void leadOfEightEndsTheBout_data();
    void leadOfEightEndsTheBout();
    void displaySeesThePointBeforeTheWinner();
    void afterAReview_data();
    void afterAReview();
    void cancelsTheLastPointUntilNoneIsLeft_data();
    void cancelsTheLastPointUntilNoneIsLeft();
    void cancelsOnATypedLog_data();
    void cancelsOnATypedLog();
    void newestLogEntryStaysInView_data();
    void newestLogEntryStaysInView();
};

// Each row starts from 4 to 4. A Yuko adds 1, a Waza-ari 2 and an Ippon 3, so the expected scores
// are 5, 6 and 7. The log gains " / " plus the action's name. Each side has one colour for the
// side name and another for the action name.
void ScoringTest::awardsAPoint_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("who");
    QTest::addColumn<quint32>("sideColour");
    QTest::addColumn<QString>("what");
    QTest::addColumn<quint32>("actionColour");
    QTest::addColumn<QString>("otherScore");
    QTest::newRow("Aka Yuko") << "cmdAcaYuko" << "lblAca" << "txtAca" << "5" << " / YUKO" << "AKA"
                              << quint32(0x0000FF) << "YUKO" << quint32(0x0000C0) << "lblAo";
    QTest::newRow("Aka Waza-ari") << "cmdAcaWazaAri" << "lblAca" << "txtAca" << "6" << " / WAZA-ARI" << "AKA"
                                  << quint32(0x0000FF) << "WAZA-ARI" << quint32(0x0000C0) << "lblAo";
    QTest::newRow("Aka Ippon") << "cmdAcaIppon" << "lblAca" << "txtAca" << "7" << " / IPPON" << "AKA"
                               << quint32(0x0000FF) << "IPPON" << quint32(0x0000C0) << "lblAo";
    QTest::newRow("Ao Yuko") << "cmdAoYuko" << "lblAo" << "txtAo" << "5" << " / YUKO" << "AO"
                             << quint32(0xFF0000) << "YUKO" << quint32(0xC00000) << "lblAca";
    QTest::newRow("Ao Waza-ari") << "cmdAoWazaAri" << "lblAo" << "txtAo" << "6" << " / WAZA-ARI" << "AO"
                                 << quint32(0xFF0000) << "WAZA-ARI" << quint32(0xC00000) << "lblAca";
    QTest::newRow("Ao Ippon") << "cmdAoIppon" << "lblAo" << "txtAo" << "7" << " / IPPON" << "AO"
                              << quint32(0xFF0000) << "IPPON" << quint32(0xC00000) << "lblAca";
}

void ScoringTest::awardsAPoint()
{
    QFETCH(QString, button);
    QFETCH(QString, score);
    QFETCH(QString, log);
    QFETCH(QString, points);
    QFETCH(QString, entry);
    QFETCH(QString, who);
    QFETCH(quint32, sideColour);
    QFETCH(QString, what);
    QFETCH(quint32, actionColour);
    QFETCH(QString, otherScore);
    ConsoleFixture f;
    f.openSideFrames();
    // At 4 to 4 no single award can reach an 8-point lead, so the bout stays open and start
    // remains enabled.
    setScores(f, "4", "4");

    f.click(button);
    QCOMPARE(f.caption(score), points);
    QCOMPARE(f.caption(log), entry);
    QCOMPARE(f.caption("lblPunto"), who);
    QCOMPARE(f.foreColor("lblPunto"), OleColor(sideColour));
    QCOMPARE(f.caption("lblTipo"), what);
    QCOMPARE(f.foreColor("lblTipo"), OleColor(actionColour));
    QCOMPARE(f.caption(otherScore), QStringLiteral("4"));
    // Both logs start empty, so their joined text equals the one entry only if the other side's
    // log was not written.
    QCOMPARE(f.caption("txtAca") + f.caption("txtAo"), entry); // the other log stays empty
    QVERIFY(f.enabled("cmdIniciar"));
}

// Points add up: 1 for Yuko, 2 for Waza-ari and 3 for Ippon give 6. Each award appends its own
// entry in click order.
void ScoringTest::awardsInARowAddUp()
{
    ConsoleFixture f;
    f.openSideFrames();
    f.click("cmdAcaYuko");
    f.click("cmdAcaWazaAri");
    f.click("cmdAcaIppon");
    QCOMPARE(f.caption("lblAca"), QStringLiteral("6"));
    QCOMPARE(f.caption("txtAca"), QStringLiteral(" / YUKO / WAZA-ARI / IPPON"));
}

// The lead is the scorer's score minus the other side's score after the award. For example, Aka at
// 5 plus 3 for Ippon against 0 gives a lead of 8, which ends the bout, while 4 plus 3 gives 7,
// which does not.
void ScoringTest::leadOfEightEndsTheBout_data()
{
    QTest::addColumn<QString>("aka");
    QTest::addColumn<QString>("ao");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("winner"); // empty: the bout goes on
    QTest::newRow("Aka 4 + Ippon: lead 7") << "4" << "0" << "cmdAcaIppon" << "";
    QTest::newRow("Aka 5 + Ippon: lead 8") << "5" << "0" << "cmdAcaIppon" << "AKA";
    QTest::newRow("Ao 7 + Waza-ari: lead 9") << "0" << "7" << "cmdAoWazaAri" << "AO";
    QTest::newRow("Aka 12 + Yuko: lead 13") << "12" << "0" << "cmdAcaYuko" << "AKA";
    // Aka already leads by 20, yet Ao's point ends nothing. Only a lead held by the side that just
    // scored is checked.
    QTest::newRow("trailing Ao scores") << "20" << "0" << "cmdAoIppon" << "";
    QTest::newRow("trailing Aka scores") << "0" << "20" << "cmdAcaYuko" << "";
    // A negative caption counts as a number: Aka's 3 plus 2 is 5, and 5 against -3 is a lead of 8.
    QTest::newRow("Aka 3 against Ao -3 + Waza-ari") << "3" << "-3" << "cmdAcaWazaAri" << "AKA";
}

void ScoringTest::leadOfEightEndsTheBout()
{
    QFETCH(QString, aka);
    QFETCH(QString, ao);
    QFETCH(QString, button);
    QFETCH(QString, winner);
    ConsoleFixture f;
    f.openSideFrames();
    setScores(f, aka, ao);

    f.click(button);
    // An empty winner column means the bout goes on. Every check below then expects the opposite
    // of the ending state.
    const bool ended = !winner.isEmpty();
    QCOMPARE(f.caption("lblTipo") == QStringLiteral("NO KACHI"), ended);
    if (ended)
        QCOMPARE(f.caption("lblPunto"), winner);
    QCOMPARE(f.visible("cmdRevision"), ended);
    QCOMPARE(f.enabled("cmdIniciar"), !ended);
    // Ending the bout changes the start button's caption from "INICIAR" to "Iniciar" as well as
    // disabling it.
    QCOMPARE(f.caption("cmdIniciar"), ended ? QStringLiteral("Iniciar") : QStringLiteral("INICIAR"));
    QCOMPARE(f.enabled("fraAca"), !ended);
    QCOMPARE(f.enabled("fraAo"), !ended);
}

// Starting from 5 to 0, one Ippon makes 8 to 0, so a single click both awards the point and
// declares the winner.
void ScoringTest::displaySeesThePointBeforeTheWinner()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    f.openSideFrames();
    setScores(f, "5", "0");
    QStringList writes;
    // Each recorded write joins the caption with the label's current colour in hex. Padding to six
    // digits makes 0xC0 read as "0000c0".
    for (Label* label : {console.lblAca, console.lblPunto, console.lblTipo})
        QObject::connect(label, &Label::changed, [&writes, label] {
            writes << label->caption() + u' ' + QString::number(label->foreColor().value(), 16).rightJustified(6, u'0');
        });

    f.click("cmdAcaIppon");
    // Each colour is written before its caption, the score before the indicator.
    QCOMPARE(writes, (QStringList{"8 0000c0", "AKA 0000ff", "IPPON 0000c0", "AKA 0000ff", "NO KACHI 0000c0"}));
}

// After a review, a side that scores or cancels changes only what its own button does. The
// winner's Yuko makes 9 to 0 and declares the winner again. The loser's Ippon makes 8 to 3, a lead
// of 5, so the indicator moves to Ao. Cancelling the winner's Ippon brings 8 back to 5 but leaves
// the indicator as it was.
void ScoringTest::afterAReview_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("aka");
    QTest::addColumn<QString>("ao");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("framesOpen");
    QTest::newRow("the winner scores again") << "cmdAcaYuko" << "9" << "0" << "AKA" << "NO KACHI" << false;
    QTest::newRow("the loser scores") << "cmdAoIppon" << "8" << "3" << "AO" << "IPPON" << true;
    QTest::newRow("the winner's point cancelled") << "cmdAnularAca" << "5" << "0" << "AKA" << "NO KACHI"
                                                  << true;
}

// "REV" reopens the side frames and the start button; the winner panel keeps its winner.
void ScoringTest::afterAReview()
{
    QFETCH(QString, button);
    QFETCH(QString, aka);
    QFETCH(QString, ao);
    QFETCH(QString, who);
    QFETCH(QString, what);
    QFETCH(bool, framesOpen);
    ConsoleFixture f;
    frmKumite& console = f.console();
    f.openSideFrames();
    setScores(f, "5", "0");
    f.click("cmdAcaIppon");
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("NO KACHI"));
    // The review must be granted before the click, because the rows test what the review reopened.
    QVERIFY(f.requestReview());

    f.click(button);
    QCOMPARE(f.caption("lblAca"), aka);
    QCOMPARE(f.caption("lblAo"), ao);
    QCOMPARE(f.caption("lblPunto"), who);
    QCOMPARE(f.caption("lblTipo"), what);
    QCOMPARE(f.enabled("fraAca"), framesOpen);
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
    QCOMPARE(f.enabled("cmdIniciar"), framesOpen); // a new declaration closes what the review opened
    QVERIFY(f.visible("cmdRevision"));
    // The result panel stays enabled throughout. The winner's name and club captions below keep
    // their placeholder text.
    QVERIFY(console.fraResultado->isEnabled());
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("COMPETIDOR"));
    QCOMPARE(f.caption("lblGimGan"), QStringLiteral("GIMNASIO"));
}

void ScoringTest::cancelsTheLastPointUntilNoneIsLeft_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("yuko");
    QTest::addColumn<QString>("ippon");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("log");
    QTest::newRow("Aka") << "AKA" << "cmdAcaYuko" << "cmdAcaIppon" << "cmdAnularAca" << "lblAca" << "txtAca";
    QTest::newRow("Ao") << "AO" << "cmdAoYuko" << "cmdAoIppon" << "cmdAnularAo" << "lblAo" << "txtAo";
}

void ScoringTest::cancelsTheLastPointUntilNoneIsLeft()
{
    QFETCH(QString, side);
    QFETCH(QString, yuko);
    QFETCH(QString, ippon);
    QFETCH(QString, cancel);
    QFETCH(QString, score);
    QFETCH(QString, log);
    ConsoleFixture f;
    f.openSideFrames();
    // Each award writes the score and then the log, so the log read at an award's score write is
    // still the old one. A cancel shortens the log and then writes the score, so it sees the new
    // one.
    QStringList logAtScoreWrite; // an award writes the score first, a cancel the log first
    auto* scoreLabel = qobject_cast<Label*>(f.widget(score));
    QObject::connect(scoreLabel, &Label::changed, [&] { logAtScoreWrite << f.caption(log); });
    f.click(yuko);
    f.click(ippon);
    QCOMPARE(f.caption(log), QStringLiteral(" / YUKO / IPPON"));
    // A Yuko and an Ippon give 1 + 3 = 4. Cancelling the Ippon leaves 1, and cancelling the Yuko
    // leaves 0.
    QCOMPARE(f.caption(score), QStringLiteral("4"));
    const OleColor whoColour = f.foreColor("lblPunto");
    const OleColor whatColour = f.foreColor("lblTipo");

    f.click(cancel);
    QCOMPARE(f.caption(log), QStringLiteral(" / YUKO"));
    QCOMPARE(f.caption(score), QStringLiteral("1"));
    f.click(cancel);
    QCOMPARE(f.caption(log), QString());
    QCOMPARE(f.caption(score), QStringLiteral("0"));
    QVERIFY(f.messages.shown.isEmpty());

    // With the log empty, a cancel changes neither log nor score. Instead it shows one information
    // message naming the side.
    f.click(cancel);
    QCOMPARE(f.caption(log), QString());
    QCOMPARE(f.caption(score), QStringLiteral("0"));
    const RecordingMessageBox::Shown noPoints{side + " AUN NO HA GENERADO PUNTOS", side + " NO TIENE PUNTOS",
                                              MessageBox::Icon::Information};
    QCOMPARE(f.messages.shown, QList<RecordingMessageBox::Shown>{noPoints});
    // The list holds four entries: two awards and two successful cancels. The refused cancel adds
    // none.
    QCOMPARE(logAtScoreWrite, (QStringList{"", " / YUKO", " / YUKO", ""}));

    // The indicator still shows the award that was taken back.
    QCOMPARE(f.caption("lblPunto"), side);
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("IPPON"));
    QCOMPARE(f.foreColor("lblPunto"), whoColour);
    QCOMPARE(f.foreColor("lblTipo"), whatColour);
}

void ScoringTest::cancelsOnATypedLog_data()
{
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("otherScore");
    QTest::addColumn<QString>("otherLog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("scoreBefore");
    QTest::addColumn<QString>("logAfter");
    QTest::addColumn<QString>("scoreAfter");
    // A row's expected log and score after a cancel, given what was typed into the log and the
    // score set beforehand.
    struct Case {
        const char* name;
        QString typed;
        const char* scoreBefore;
        QString logAfter;
        const char* scoreAfter;
    };
    // Typed by the operator, read as the console's own entries would be: the last character alone decides.
    const QString remark = QStringLiteral("revisado en video: la tecnica llego antes del MATTE, pero sin control DE");
    const Case cases[] = {
        {"whole Waza-ari", " / WAZA-ARI", "2", "", "0"},
        {"typed text before an entry", "abc / IPPON", "3", "abc", "0"},
        // A long remark: only its last letter counts, and that entry's length is cut from its end.
        {"long text ending in N", remark + " IPPON", "5", remark.left(remark.size() - 2), "2"},
        {"long text ending in I", remark + " KI", "5", remark.left(remark.size() - 8), "3"},
        {"long text ending in O", remark + " DO", "5", remark.left(remark.size() - 4), "4"},
        // Shorter than the entry its last letter stands for: all of it goes, with the entry's points.
        {"N alone", "N", "3", "", "0"},
        {"xI", "xI", "5", "", "3"},
        {"YUKO without the slash", "YUKO", "1", "", "0"},
        {"below zero", "N", "0", "", "-3"},
        // Any other last character: nothing changes.
        {"lower case", " / ippon", "3", " / ippon", "3"},
        {"trailing blank", " / YUKO ", "1", " / YUKO ", "1"},
        {"trailing line break", " / YUKO\n", "1", " / YUKO\n", "1"},
        {"a digit", "7", "7", "7", "7"},
    };
    // Each row once for either side cancelling, with the other side's controls as the ones to leave alone.
    struct SideControls {
        // A side's cancel button, log and score by object name. The same set also names the other
        // side's controls, which must stay untouched.
        const char* name;
        const char* cancel;
        const char* log;
        const char* score;
    };
    const SideControls aka{"Aka", "cmdAnularAca", "txtAca", "lblAca"};
    const SideControls ao{"Ao", "cmdAnularAo", "txtAo", "lblAo"};
    // Thirteen cases times two sides gives 26 rows, named like "Aka, whole Waza-ari".
    for (const Case& c : cases)
        for (const auto& [side, other] : {std::pair(aka, ao), std::pair(ao, aka)})
            QTest::addRow("%s, %s", side.name, c.name)
                << side.cancel << side.log << side.score << other.score << other.log << c.typed << c.scoreBefore
                << c.logAfter << c.scoreAfter;
}

// The other side's log and score, typed into as well, stay as they are.
void ScoringTest::cancelsOnATypedLog()
{
    QFETCH(QString, cancel);
    QFETCH(QString, log);
    QFETCH(QString, score);
    QFETCH(QString, otherScore);
    QFETCH(QString, otherLog);
    QFETCH(QString, typed);
    QFETCH(QString, scoreBefore);
    QFETCH(QString, logAfter);
    QFETCH(QString, scoreAfter);
    ConsoleFixture f;
    f.openSideFrames();
    // The same text goes into both logs and the same score onto both sides. A change to the wrong
    // side would then show as a difference on the other side's controls.
    f.setText(log, typed);
    f.setText(otherLog, typed);
    static_cast<Label*>(f.widget(score))->setCaption(scoreBefore);
    static_cast<Label*>(f.widget(otherScore))->setCaption(scoreBefore);

    f.click(cancel);
    QCOMPARE(f.caption(log), logAfter);
    QCOMPARE(f.caption(score), scoreAfter);
    QCOMPARE(f.caption(otherLog), typed);
    QCOMPARE(f.caption(otherScore), scoreBefore);
    // No message appears even when the last character matches no entry. Only an empty log brings
    // up the no-points message.
    QVERIFY(f.messages.shown.isEmpty());
}

void ScoringTest::newestLogEntryStaysInView_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("log");
    // Each side's Waza-ari is matched by the other side's, so the lead goes back to 0 after every
    // pair and never reaches 8.
    QTest::addColumn<QString>("otherPoint"); // keeps the lead under 8
    QTest::newRow("Aka") << "cmdAcaWazaAri" << "cmdAnularAca" << "txtAca" << "cmdAoWazaAri";
    QTest::newRow("Ao") << "cmdAoWazaAri" << "cmdAnularAo" << "txtAo" << "cmdAcaWazaAri";
}

void ScoringTest::newestLogEntryStaysInView()
{
    QFETCH(QString, point);
    QFETCH(QString, cancel);
    QFETCH(QString, log);
    QFETCH(QString, otherPoint);
    ConsoleFixture f;
    // The console must be on screen so that the log box has real geometry for the scroll and view
    // checks.
    f.console().show();
    f.openSideFrames();
    QString expected;
    for (int i = 0; i < 12; ++i) {
        f.click(point);
        expected += " / WAZA-ARI";
        QCOMPARE(f.caption(log), expected); // the text is only what the points wrote
        QVERIFY2(f.endInView(log), qPrintable(QStringLiteral("after point %1").arg(i + 1)));
        f.click(otherPoint);
    }
    // Twelve entries of 11 characters make 132 characters of log, more than the box shows.
    QVERIFY(scrolls(f, log)); // longer than its box
    for (int i = 0; i < 6; ++i) {
        f.click(cancel);
        // Each cancel removes exactly one " / WAZA-ARI" (11 characters) from the end. Six cancels
        // leave six entries, still enough to scroll.
        expected.chop(QStringLiteral(" / WAZA-ARI").size());
        QCOMPARE(f.caption(log), expected);
        QVERIFY2(f.endInView(log), qPrintable(QStringLiteral("after cancel %1").arg(i + 1)));
    }
    QVERIFY(scrolls(f, log));
}

// Generates the main function that builds the application and runs every ScoringTest slot in
// declaration order.
QTEST_MAIN(ScoringTest)
#include "test_scoring.moc"
