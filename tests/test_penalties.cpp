// The penalty buttons: the ladders and their senshu rule, Hansoku and Shikkaku ending and reopening the
// bout, and the hand-off of a foul to the fouls dialog.
#include "app/application_setup.h"
#include "console/frm_faltas.h"
#include "support/console_fixture.h"
#include "support/fake_time_source.h"

#include <QApplication>
#include <QTest>
#include <utility>

namespace {

const QString kSenshu = QStringLiteral("SENSHU");
constexpr OleColor kFace = SystemColour::ButtonFace;
// The back colour a Hansoku or Shikkaku button takes once given; the ladder steps take the colours
// listed in their own data rows instead.
constexpr OleColor kDisqualified{0xC000C0};

// For one side: the fore colour the console gives lblPunto when it names that side (sideColour),
// the one it gives lblTipo for that side's action (actionColour), and the names of the side's
// score and senshu labels.
struct SideLook {
    OleColor sideColour;
    OleColor actionColour;
    QString score;
    QString senshu;
};

// Only the exact text "AKA" selects Aka's look; anything else, "Aka" included, gets Ao's, so
// callers pass the upper-case side. The two statics are built on first call and returned by
// reference.
const SideLook& sideLook(const QString& side)
{
    static const SideLook aka{OleColor(0x0000FF), OleColor(0x0000C0), "lblAca", "lblSenshuaca"};
    static const SideLook ao{OleColor(0xFF0000), OleColor(0xC00000), "lblAo", "lblSenshuao"};
    return side == "AKA" ? aka : ao;
}

// By the same exact comparison, any text but "AKA" counts as Ao and yields "AKA".
QString otherSide(const QString& side)
{
    return side == "AKA" ? "AO" : "AKA";
}

// qobject_cast yields null when the named widget is not a Label, and every caller dereferences the
// result at once, so each name passed must be a Label's.
Label* label(ConsoleFixture& f, const QString& name)
{
    return qobject_cast<Label*>(f.widget(name));
}

// Every penalty mark but one button's, by name: what giving or withdrawing that one must leave alone.
QStringList otherMarks(ConsoleFixture& f, const QString& except)
{
    QStringList marks;
    // Each entry pairs a button's name with its back colour in hex, so a changed colour on any
    // other button shows, not only a change of which is given; Aka's buttons come before Ao's, so
    // two lists taken from one console compare entry by entry.
    for (const Side* side : {&f.console().aka(), &f.console().ao()})
        for (const Button* button : side->penaltyButtons)
            if (button->objectName() != except)
                marks << QStringLiteral("%1 #%2").arg(button->objectName()).arg(button->backColor().value(), 0, 16);
    return marks;
}

// Gives each penalty in turn, as the operator would; a Hansoku or Shikkaku ends the bout, so the operator
// asks for a review before the next click. Returns the buttons that did not take their mark.
QStringList giveInTurn(ConsoleFixture& f, const QStringList& buttons)
{
    QStringList missed;
    for (const QString& button : buttons) {
        f.click(button);
        // A click that leaves the button at kFace counts as a missed mark; the loop goes on, so
        // one call reports every miss at once.
        if (f.backColor(button) == kFace)
            missed << button;
        // "NO KACHI" in lblTipo marks a bout ended by that click; a review that fails is recorded
        // as "cmdRevision", so the caller's check for an empty list fails with a reason.
        if (f.caption("lblTipo") == "NO KACHI" && !f.requestReview())
            missed << "cmdRevision";
    }
    return missed;
}

// A bout decided at time up ("HANTEI"), reopened by "REV", restarted, and reviewed again while its clock
// runs: the side frames open with Timer1 running, as an operator gets there.
void reviewWhileTheClockRuns(ConsoleFixture& f)
{
    f.click("cmdIniciar");
    f.tick(60);
    f.click("cmdIniciar");
    // QVERIFY here returns from this helper only, not from the test, so callers must check
    // QTest::currentTestFailed before going on, as disqualificationButton does.
    QVERIFY(f.requestReview());
    f.click("cmdIniciar");
    QVERIFY(f.requestReview());
    // The state the disqualification rows start from: clock running and both side frames open
    // after the second review.
    QVERIFY(f.timerRunning());
    QVERIFY(f.enabled("fraAca") && f.enabled("fraAo"));
}

// An indicator write as the display receives it: the caption, in the colour the label has by then.
QString shown(const QString& name, const QString& caption, OleColor colour)
{
    // The colour is written as six zero-padded hex digits, e.g. shown("lblTipo", "-",
    // OleColor(0xC00000)) gives "lblTipo=- #c00000", so two writes with the same caption but
    // different colours differ in the log.
    return QStringLiteral("%1=%2 #%3").arg(name, caption).arg(colour.value(), 6, 16, QLatin1Char('0'));
}

QString written(const QString& name, const QString& caption)
{
    // Scores and senshu marks are logged by caption alone; their colour is not compared.
    return QStringLiteral("%1=%2").arg(name, caption);
}

// Every caption write to the scores, the indicator and the senshu marks, in order.
class CaptionLog {
public:
    // Only writes made after construction are recorded, which is why the tests set their senshu
    // captions before creating the log.
    explicit CaptionLog(ConsoleFixture& f)
    {
        for (const char* name : {"lblAca", "lblAo", "lblSenshuaca", "lblSenshuao"}) {
            Label* watched = label(f, name);
            // receiver_ is the context of each connection, so Qt breaks them when the log is
            // destroyed and a later change does not call into a lambda holding a dead this.
            QObject::connect(watched, &Label::changed, &receiver_, [this, watched] {
                writes_ << written(watched->objectName(), watched->caption());
            });
        }
        for (const char* name : {"lblPunto", "lblTipo"}) {
            Label* watched = label(f, name);
            QObject::connect(watched, &Label::changed, &receiver_, [this, watched] {
                // The colour is read when changed fires, so the entry holds the colour the label
                // has at that moment; a colour set after the caption does not appear in it.
                writes_ << shown(watched->objectName(), watched->caption(), watched->foreColor());
            });
        }
    }
    // Returns the writes so far and empties the log, so each comparison covers only what happened
    // since the previous take; a call that discards the result drops writes the test made by hand.
    QStringList take() { return std::exchange(writes_, {}); }

private:
    // A plain object used only as the context of the connections, owned by the log.
    QObject receiver_;
    QStringList writes_;
};

} // namespace

// Each slot builds its own ConsoleFixture, so no console state carries from one test or data row
// to the next; initTestCase sets up the application once before them.
class PenaltiesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void ladderButton_data();
    void ladderButton();
    void twoClicksInARowLeaveTheFace();
    void withdrawalKeepsTheOtherSidesAction();
    void anyColourButTheFaceIsGiven_data();
    void anyColourButTheFaceIsGiven();
    void disqualificationButton_data();
    void disqualificationButton();
    void bothSidesDisqualifiedInTurn_data();
    void bothSidesDisqualifiedInTurn();
    void withdrawalReopensWithTheOtherStillGiven();
    void withdrawalStopsAClockAReviewRestarted_data();
    void withdrawalStopsAClockAReviewRestarted();
    void foulHandOff_data();
    void foulHandOff();
};

void PenaltiesTest::ladderButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<quint32>("given");
    QTest::addColumn<bool>("keepsSenshu"); // withdrawing leaves the senshu mark alone
    QTest::addColumn<QStringList>("givenBefore"); // penalties given first, which the clicks must leave alone

    struct Step {
        const char* name;
        const char* indicator;
        quint32 given;
    };
    // The three ladder steps, each with the indicator lblTipo shows and the back colour its button
    // takes when given.
    const Step steps[] = {{"Chukoku", "CHUKOKU", 0xFFC0FF},
                          {"Keikoku", "KEIKOKU", 0xFF80FF},
                          {"HansokuChui", "HANSOKU-CHUI", 0xFF00FF}};
    // Names are "cmd" + step + "C" + category + side, e.g. HansokuChui, category 2, "Ao" gives
    // "cmdHansokuChuiC2Ao".
    const auto name = [](const Step& step, int category, const char* side) {
        return QStringLiteral("cmd%1C%2%3").arg(step.name).arg(category).arg(side);
    };
    for (const char* side : {"Aka", "Ao"}) {
        const char* other = QString(side) == "Aka" ? "Ao" : "Aka";
        for (int category : {1, 2}) {
            for (const Step& step : steps) {
                const QString button = name(step, category, side);
                // Every other step of the side, in both categories, and the same step of the other side.
                QStringList others{name(step, category, other)};
                for (int c : {1, 2})
                    for (const Step& s : steps)
                        if (name(s, c, side) != button)
                            others << name(s, c, side);
                // 2 sides × 2 categories × 3 steps give 12 buttons, each tried alone and after the
                // others, 24 rows; keepsSenshu is true on just the two cmdKeikokuC2Ao rows.
                for (const bool withOthers : {false, true})
                    QTest::addRow("%s%s", qPrintable(button), withOthers ? ", others given before" : "")
                        << button << QString(side).toUpper() << category << step.indicator << step.given
                        << (button == "cmdKeikokuC2Ao") << (withOthers ? others : QStringList());
            }
        }
    }
}

void PenaltiesTest::ladderButton()
{
    QFETCH(QString, button);
    QFETCH(QString, side);
    QFETCH(int, category);
    QFETCH(QString, indicator);
    QFETCH(quint32, given);
    QFETCH(bool, keepsSenshu);
    QFETCH(QStringList, givenBefore);
    const SideLook& look = sideLook(side);
    ConsoleFixture f;
    f.openSideFrames();
    // Every earlier penalty must take its mark, or the rest of the row tests a different state.
    QCOMPARE(giveInTurn(f, givenBefore), QStringList());
    const QStringList othersBefore = otherMarks(f, button);
    // Both marks set, so that a write to either shows.
    label(f, "lblSenshuaca")->setCaption(kSenshu);
    label(f, "lblSenshuao")->setCaption(kSenshu);
    // Created after the senshu captions are set, so those writes stay out of it.
    CaptionLog log(f);

    f.click(button);
    QCOMPARE(f.backColor(button), OleColor(given));
    // In order: lblPunto names the side in its side colour, lblTipo shows the step in its action
    // colour, and a category 2 step also clears that side's senshu; e.g. cmdKeikokuC2Ao logs
    // "lblPunto=AO #ff0000", "lblTipo=KEIKOKU #c00000", "lblSenshuao=".
    QStringList expected{shown("lblPunto", side, look.sideColour),
                         shown("lblTipo", indicator, look.actionColour)};
    if (category == 2)
        expected << written(look.senshu, "");
    QCOMPARE(log.take(), expected);
    // Giving one step must leave every other button's colour as it was.
    QCOMPARE(otherMarks(f, button), othersBefore);

    // The side wins senshu back while the penalty stands; then the penalty is withdrawn.
    label(f, look.senshu)->setCaption(kSenshu);
    // Drops the senshu write the test just made itself.
    log.take();
    f.click(button);
    QCOMPARE(f.backColor(button), kFace);
    // A withdrawal writes only "-" to lblTipo, in the side's action colour; lblPunto is not
    // written and must still name the side.
    expected = QStringList{shown("lblTipo", "-", look.actionColour)};
    // A category 2 withdrawal clears the senshu the side won back, except on the keepsSenshu rows,
    // where the mark must stay; category 1 never touches it.
    if (category == 2 && !keepsSenshu)
        expected << written(look.senshu, "");
    QCOMPARE(log.take(), expected);
    QCOMPARE(f.caption("lblPunto"), side);
    QCOMPARE(f.foreColor("lblPunto"), look.sideColour);
    QCOMPARE(otherMarks(f, button), othersBefore);
}

// Two clicks give and then withdraw, so the button ends at the face and lblTipo at "-" in Ao's
// action colour, 0xC00000 as in sideLook.
void PenaltiesTest::twoClicksInARowLeaveTheFace()
{
    ConsoleFixture f;
    f.openSideFrames();
    f.clickRepeatedly("cmdHansokuChuiC1Ao", 2);
    QCOMPARE(f.backColor("cmdHansokuChuiC1Ao"), kFace);
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
    QCOMPARE(f.foreColor("lblTipo"), OleColor(0xC00000));
}

void PenaltiesTest::withdrawalKeepsTheOtherSidesAction()
{
    ConsoleFixture f;
    f.openSideFrames();
    f.click("cmdChukokuC1Aka");
    // Ao scores in between.
    Label* who = label(f, "lblPunto");
    who->setForeColor(OleColor(0xFF0000));
    who->setCaption("AO");
    Label* what = label(f, "lblTipo");
    what->setForeColor(OleColor(0xC00000));
    what->setCaption("WAZA-ARI");

    // Withdrawing Aka's step must leave Ao's lblPunto alone but still write lblTipo, in Aka's
    // action colour.
    f.click("cmdChukokuC1Aka");
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("AO"));
    QCOMPARE(f.foreColor("lblPunto"), OleColor(0xFF0000));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
    QCOMPARE(f.foreColor("lblTipo"), OleColor(0x0000C0));
}

// Each row paints the button by hand, with no earlier click, in a colour other than kFace; the
// test expects one click to withdraw it, so a given penalty is judged by any colour but the face.
void PenaltiesTest::anyColourButTheFaceIsGiven_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<quint32>("colour");
    QTest::newRow("black") << "cmdKeikokuC1Aka" << quint32(0x000000);
    QTest::newRow("button text") << "cmdChukokuC2Ao" << quint32(0x80000012);
    QTest::newRow("another step's colour") << "cmdHansokuChuiC1Ao" << quint32(0xFFC0FF);
    QTest::newRow("white on a Hansoku") << "cmdHansokuC1Aka" << quint32(0xFFFFFF);
}

void PenaltiesTest::anyColourButTheFaceIsGiven()
{
    QFETCH(QString, button);
    QFETCH(quint32, colour);
    ConsoleFixture f;
    f.openSideFrames();
    qobject_cast<Button*>(f.widget(button))->setBackColor(OleColor(colour));
    f.click(button);
    QCOMPARE(f.backColor(button), kFace);
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
}

void PenaltiesTest::disqualificationButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QStringList>("givenBefore"); // penalties given first, which the clicks must leave alone
    // Each row's other given penalties: ladder steps of both categories and a disqualification of the other
    // category, all on the same side, and one of the other side's steps.
    const char* const rows[][5] = {
        {"cmdHansokuC1Aka", "AKA", "HANSOKU", "cmdSHIKca2Aka", "Aka"},
        {"cmdHansokuC2Aka", "AKA", "HANSOKU", "cmdSHIKca1Aka", "Aka"},
        {"cmdHansokuC1Ao", "AO", "HANSOKU", "cmdSHIKc2Ao", "Ao"},
        {"cmdHansokuC2Ao", "AO", "HANSOKU", "cmdSHIKca1Ao", "Ao"},
        {"cmdSHIKca1Aka", "AKA", "SHIKKAKU", "cmdHansokuC2Aka", "Aka"},
        {"cmdSHIKca2Aka", "AKA", "SHIKKAKU", "cmdHansokuC1Aka", "Aka"},
        {"cmdSHIKca1Ao", "AO", "SHIKKAKU", "cmdHansokuC2Ao", "Ao"},
        {"cmdSHIKc2Ao", "AO", "SHIKKAKU", "cmdHansokuC1Ao", "Ao"},
    };
    for (const auto& row : rows) {
        const QString side = row[4];
        const QString other = side == "Aka" ? "Ao" : "Aka";
        // For cmdHansokuC1Aka: cmdChukokuC1Aka, cmdKeikokuC2Aka, cmdHansokuChuiC1Aka,
        // cmdHansokuChuiC2Aka, cmdSHIKca2Aka and cmdKeikokuC1Ao.
        const QStringList others{
            "cmdChukokuC1" + side, "cmdKeikokuC2" + side, "cmdHansokuChuiC1" + side, "cmdHansokuChuiC2" + side, row[3],
            "cmdKeikokuC1" + other};
        // Eight buttons, each alone and after the others: 16 rows.
        QTest::newRow(row[0]) << row[0] << row[1] << row[2] << QStringList();
        QTest::addRow("%s, others given before", row[0]) << row[0] << row[1] << row[2] << others;
    }
}

void PenaltiesTest::disqualificationButton()
{
    QFETCH(QString, button);
    QFETCH(QString, side);
    QFETCH(QString, indicator);
    QFETCH(QStringList, givenBefore);
    const SideLook& penalised = sideLook(side);
    const QString winner = otherSide(side);
    const SideLook& won = sideLook(winner);
    ConsoleFixture f;
    reviewWhileTheClockRuns(f);
    // Stops the test when the helper's own check failed, since that helper's QVERIFY returned only
    // from itself.
    if (QTest::currentTestFailed())
        return;
    if (!givenBefore.isEmpty()) {
        QCOMPARE(giveInTurn(f, givenBefore), QStringList());
        f.click("cmdIniciar"); // a disqualification among them stopped the clock: start it and review again
        QVERIFY(f.requestReview());
        QVERIFY(f.timerRunning());
    }
    const QStringList othersBefore = otherMarks(f, button);
    // The penalised side leads and holds senshu: neither counts.
    label(f, penalised.score)->setCaption("9");
    label(f, penalised.senshu)->setCaption(kSenshu);
    CaptionLog log(f);

    f.click(button);
    QCOMPARE(f.backColor(button), kDisqualified);
    // Four writes: the penalised side and its indicator, then lblPunto and lblTipo rewritten for
    // the winner with "NO KACHI"; e.g. cmdHansokuC1Aka gives "lblPunto=AKA #0000ff",
    // "lblTipo=HANSOKU #0000c0", "lblPunto=AO #ff0000", "lblTipo=NO KACHI #c00000".
    QCOMPARE(log.take(), (QStringList{shown("lblPunto", side, penalised.sideColour),
                                      shown("lblTipo", indicator, penalised.actionColour),
                                      shown("lblPunto", winner, won.sideColour),
                                      shown("lblTipo", "NO KACHI", won.actionColour)}));
    // The bout ends: clock stopped, start button and both side frames closed, result frame open.
    QVERIFY(!f.timerRunning());
    QVERIFY(!f.enabled("cmdIniciar"));
    QVERIFY(!f.enabled("fraAca"));
    QVERIFY(!f.enabled("fraAo"));
    QVERIFY(f.enabled("fraResultado"));
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("COMPETIDOR"));
    QCOMPARE(otherMarks(f, button), othersBefore);

    // The ended bout keeps the side frames closed, so a review comes before the withdrawal click.
    QVERIFY(f.requestReview());
    f.click(button);
    QCOMPARE(f.backColor(button), kFace);
    // The withdrawal writes lblTipo first and then puts lblPunto back to the penalised side, the
    // reverse of the give order.
    QCOMPARE(log.take(), (QStringList{shown("lblTipo", "-", penalised.actionColour),
                                      shown("lblPunto", side, penalised.sideColour)}));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
    QVERIFY(f.enabled("cmdIniciar"));
    QVERIFY(f.enabled("fraAca"));
    QVERIFY(f.enabled("fraAo"));
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblGimGan"), QStringLiteral("-"));
    QVERIFY(!f.enabled("fraResultado"));
    // Though the clock ran before the disqualification, the withdrawal leaves it stopped with the
    // start button ready.
    QVERIFY(!f.timerRunning());
    QVERIFY(f.visible("cmdRevision"));
    QCOMPARE(f.caption(penalised.score), QStringLiteral("9"));
    QCOMPARE(f.caption(penalised.senshu), kSenshu);
    QCOMPARE(otherMarks(f, button), othersBefore);
}

void PenaltiesTest::bothSidesDisqualifiedInTurn_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("winner");
    // The winner column is the side disqualified first: once both are given, lblPunto names it.
    QTest::newRow("Hansoku Aka, then Ao") << "cmdHansokuC1Aka" << "cmdHansokuC2Ao" << "AKA";
    QTest::newRow("Shikkaku Ao, then Aka") << "cmdSHIKc2Ao" << "cmdSHIKca1Aka" << "AO";
}

void PenaltiesTest::bothSidesDisqualifiedInTurn()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, winner);
    ConsoleFixture f;
    f.openSideFrames();
    f.click(first);
    // The first disqualification ends the bout; the review reopens it so the second click can act.
    QVERIFY(f.requestReview());
    f.click(second);
    QCOMPARE(f.caption("lblPunto"), winner);
    QCOMPARE(f.foreColor("lblPunto"), sideLook(winner).sideColour);
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("NO KACHI"));
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("COMPETIDOR"));
    QCOMPARE(f.caption("lblGimGan"), QStringLiteral("GIMNASIO"));
    QCOMPARE(f.backColor(first), kDisqualified);
    QCOMPARE(f.backColor(second), kDisqualified);
    QVERIFY(!f.enabled("fraAca"));
    QVERIFY(!f.enabled("fraAo"));
}

void PenaltiesTest::withdrawalReopensWithTheOtherStillGiven()
{
    ConsoleFixture f;
    f.openSideFrames();
    f.click("cmdHansokuC1Aka");
    QVERIFY(f.requestReview());
    f.click("cmdSHIKc2Ao");
    QVERIFY(f.requestReview());
    // Withdrawing Aka's Hansoku reopens the bout fully and clears the winner, even with Ao's
    // Shikkaku still marked.
    f.click("cmdHansokuC1Aka");
    QCOMPARE(f.backColor("cmdHansokuC1Aka"), kFace);
    QCOMPARE(f.backColor("cmdSHIKc2Ao"), kDisqualified);
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("AKA"));
    QCOMPARE(f.foreColor("lblPunto"), OleColor(0x0000FF));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
    QCOMPARE(f.foreColor("lblTipo"), OleColor(0x0000C0));
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblGimGan"), QStringLiteral("-"));
    QVERIFY(!f.enabled("fraResultado"));
    QVERIFY(f.enabled("cmdIniciar"));
    QVERIFY(f.enabled("fraAca"));
    QVERIFY(f.enabled("fraAo"));
}

void PenaltiesTest::withdrawalStopsAClockAReviewRestarted_data()
{
    QTest::addColumn<QString>("button");
    // Every Hansoku and Shikkaku button, one row each.
    for (const char* button : {"cmdHansokuC1Aka", "cmdHansokuC2Aka", "cmdHansokuC1Ao", "cmdHansokuC2Ao",
                               "cmdSHIKca1Aka", "cmdSHIKca2Aka", "cmdSHIKca1Ao", "cmdSHIKc2Ao"})
        QTest::newRow(button) << button;
}

// The disqualification, "REV", "Iniciar" (the clock runs again), "REV", and the withdrawal: the clock stops
// with the start button reading "Iniciar", and stays where it is until that button starts it again.
void PenaltiesTest::withdrawalStopsAClockAReviewRestarted()
{
    using std::chrono::milliseconds;
    QFETCH(QString, button);
    ConsoleFixture f;
    // The reference is taken before the pointer moves into Timer1, which then owns the source; the
    // clock moves only when advance is called.
    auto source = std::make_unique<FakeTimeSource>();
    FakeTimeSource& clock = *source;
    f.console().Timer1->setTimeSource(std::move(source));
    f.click("cmdIniciar");
    clock.advance(milliseconds(5000));
    f.click("cmdIniciar");
    // 5000 ms after starting, the time reads 00:55, so it counted down from 01:00 by whole
    // seconds.
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:55"));
    f.click(button);
    QVERIFY(f.requestReview());
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    clock.advance(milliseconds(2000));
    // Two more seconds of the restarted clock: 00:55 to 00:53.
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:53"));
    QVERIFY(f.requestReview());

    f.click(button);
    QCOMPARE(f.backColor(button), kFace);
    QVERIFY(!f.timerRunning());
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
    // Ten seconds pass with the clock stopped; both the console and the display must still read
    // 00:53.
    clock.advance(milliseconds(10'000));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:53"));
    QCOMPARE(f.displayCaption("lblTiempo"), QStringLiteral("00:53"));
    QVERIFY(f.visible("cmdRevision"));

    f.click("cmdIniciar"); // on from where it stopped
    QVERIFY(f.timerRunning());
    clock.advance(milliseconds(1000));
    // One second after the restart, 00:53 becomes 00:52: the count goes on from where it stopped.
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:52"));
}

void PenaltiesTest::foulHandOff_data()
{
    QTest::addColumn<bool>("aka");
    QTest::addColumn<QString>("side");
    QTest::newRow("cmdFaltaAca") << true << "AKA";
    QTest::newRow("cmdFaltaAo") << false << "AO";
}

void PenaltiesTest::foulHandOff()
{
    QFETCH(bool, aka);
    QFETCH(QString, side);
    ConsoleFixture f;
    frmKumite& console = f.console();
    // Member-function pointers call the handlers directly, not through a click.
    const auto foul = aka ? &frmKumite::cmdFaltaAca_Click : &frmKumite::cmdFaltaAo_Click;
    const auto otherFoul = aka ? &frmKumite::cmdFaltaAo_Click : &frmKumite::cmdFaltaAca_Click;
    // The dialog was used for the other side before, then closed.
    (console.*otherFoul)();
    frmFaltas* dialog = console.foulsDialog();
    QVERIFY(dialog);
    dialog->txtFalta->setText("earlier foul");
    dialog->close();

    QStringList handOff;
    const auto note = [&](const QString& field, const QString& value) {
        // An entry without " (hidden)" means the field was written while the dialog was already
        // shown.
        handOff << QStringLiteral("%1=%2%3").arg(field, value, dialog->isVisible() ? "" : " (hidden)");
    };
    QObject::connect(dialog->txtComp, &QLineEdit::textChanged,
                     [&](const QString& text) { note("txtComp", text); });
    QObject::connect(dialog->lblFalta, &Label::changed,
                     [&] { note("lblFalta", dialog->lblFalta->caption()); });
    QObject::connect(dialog->txtFalta, &QLineEdit::textChanged,
                     [&](const QString& text) { note("txtFalta", text); });
    CaptionLog log(f);

    (console.*foul)();
    // The same dialog object is reused, not a new one.
    QCOMPARE(console.foulsDialog(), dialog);
    // txtComp gets the side, lblFalta "FALTA" and txtFalta is emptied, in that order, each while
    // the dialog is visible.
    QCOMPARE(handOff, (QStringList{"txtComp=" + side, "lblFalta=FALTA", "txtFalta="}));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isWindow());
    // A separate non-modal window with no modal widget active, so the console stays usable while
    // the dialog is open.
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    // The hand-off writes no score, indicator or senshu caption.
    QVERIFY(log.take().isEmpty()); // the console itself does not change
}

// QTEST_MAIN creates the QApplication that the console's widgets need.
QTEST_MAIN(PenaltiesTest)
#include "test_penalties.moc"
