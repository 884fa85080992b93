// The console reset for the next bout (NUEVO ENCUENTRO, and the unreachable SIGUIENTE PELEA) and the review
// request: what they clear, what they leave alone, the order of their writes, and the review's message.
#include "app/application_setup.h"
#include "controls/application_end.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Colours the situations paint onto buttons: kGreen is what rows expect on the start button when
// no situation repainted it, kDarkYellow is the running and time-up start colour, and
// kPenaltyGiven marks a penalty button as given.
constexpr OleColor kGreen{0x00C000};
constexpr OleColor kDarkYellow{0x00C0C0};
constexpr OleColor kPenaltyGiven{0xC000C0};

// Both sides' penalty buttons, aka's first, so one loop can check that the reset puts ButtonFace
// back on every one.
QList<Button*> penaltyButtons(frmKumite& console)
{
    return console.aka().penaltyButtons + console.ao().penaltyButtons;
}

// A bout with something in every field the reset clears.
void fillTheBout(ConsoleFixture& f)
{
    frmKumite& console = f.console();
    // Each write below puts something in a field the reset must clear: scores, point logs, fault
    // counts, the senshu marker and two given penalties.
    console.lblAca->setCaption(QStringLiteral("5"));
    console.txtAca->setText(QStringLiteral(" / IPPON / WAZA-ARI"));
    console.lblAo->setCaption(QStringLiteral("1"));
    console.txtAo->setText(QStringLiteral(" / YUKO"));
    console.txtFaltaAca->setText(QStringLiteral("1"));
    console.txtFaltaAo->setText(QStringLiteral("2"));
    console.lblSenshuaca->setCaption(QStringLiteral("SENSHU"));
    console.cmdKeikokuC1Ao->setBackColor(OleColor(0xFF80FF));
    console.cmdHansokuChuiC2Aka->setBackColor(OleColor(0xFF00FF));
    // Disabling fraTiempo stands for a started clock; the reset must enable it again, checked
    // after the click.
    console.fraTiempo->setEnabled(false); // the clock has been started
}

// The situations the reset is made in, reached as the operator would.
void given(ConsoleFixture& f, const QString& situation)
{
    frmKumite& console = f.console();
    // Every situation starts from the filled bout and adds only what that situation changes; an
    // unknown situation string leaves just the filled bout.
    fillTheBout(f);
    if (situation == "decided") {
        // Declaring aka the winner puts the result on show; the review test later reads it as
        // lblPunto "AKA" and lblTipo "NO KACHI".
        declareWinner(console.board(), console.aka());
    } else if (situation == "running") {
        // The running clock and the start button's YAME caption and dark yellow colour are what
        // the reset must leave alone, so that row expects them unchanged.
        console.Timer1->setEnabled(true);
        console.cmdIniciar->setCaption(QStringLiteral("YAME !!!"));
        console.cmdIniciar->setBackColor(kDarkYellow);
    } else if (situation == "time up") {
        // Time up opens both side frames, which the reset keeps open, and writes the TIEMPO /
        // FINALIZADO result, which the reset clears.
        console.cmdIniciar->setCaption(QStringLiteral("FIN"));
        console.cmdIniciar->setBackColor(kDarkYellow);
        console.fraAca->setEnabled(true);
        console.fraAo->setEnabled(true);
        console.lblPunto->setCaption(QStringLiteral("TIEMPO"));
        console.lblTipo->setCaption(QStringLiteral("FINALIZADO"));
    } else if (situation == "shikkaku") {
        // The Shikkaku penalty is coloured before ao wins, so the reset must clear a penalty given
        // by disqualification as well.
        console.cmdSHIKca2Aka->setBackColor(kPenaltyGiven);
        declareWinner(console.board(), console.ao());
    }
}

} // namespace

class ResetReviewTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot, so the application exists for every fixture.
    void initTestCase() { setUpApplication(); }
    void resetClearsTheBout_data();
    void resetClearsTheBout();
    void resetWritesInItsOrder();
    void reviewAsksThenReopens();
    void reviewShowsARealMessageBox();
};

void ResetReviewTest::resetClearsTheBout_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reset"); // the button, or its handler where the button can never be clicked
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<OleColor>("startColour");
    QTest::addColumn<bool>("sideFramesOpen");
    // Each row's expected clock, start caption, start colour and side frames are exactly what its
    // situation left, because the reset does not touch them.
    QTest::newRow("after a decision") << "decided" << "Command1" << "01" << "00" << false << "Iniciar" << kGreen << false;
    // Same expectations as a plain decision; the handler is called directly because the SIGUIENTE
    // PELEA button can never be clicked.
    QTest::newRow("SIGUIENTE PELEA") << "decided" << "cmdFinalizar" << "01" << "00" << false << "Iniciar" << kGreen
                                     << false;
    QTest::newRow("while the clock runs") << "running" << "Command1" << "02" << "30" << true << "YAME !!!"
                                          << kDarkYellow << false;
    QTest::newRow("after time up") << "time up" << "Command1" << "01" << "00" << false << "FIN" << kDarkYellow << true;
    QTest::newRow("after a Shikkaku") << "shikkaku" << "Command1" << "01" << "00" << false << "Iniciar" << kGreen
                                      << false;
    // "1a" and "75" are not a valid bout time, yet the reset still copies them, giving lblTiempo
    // "1a:75".
    QTest::newRow("bout time OK would refuse") << "decided" << "Command1" << "1a" << "75" << false << "Iniciar"
                                               << kGreen << false;
    // Empty boxes give lblTiempo ":" and no message.
    QTest::newRow("empty bout time boxes") << "decided" << "Command1" << "" << "" << false << "Iniciar" << kGreen
                                           << false;
}

void ResetReviewTest::resetClearsTheBout()
{
    QFETCH(QString, situation);
    QFETCH(QString, reset);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(bool, running);
    QFETCH(QString, startCaption);
    QFETCH(OleColor, startColour);
    QFETCH(bool, sideFramesOpen);
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.show();
    given(f, situation);
    // The bout-time boxes are typed after the situation so the reset builds lblTiempo from them;
    // txtSeg "7" checks that a box the reset does not read stays as typed.
    f.setText("txtMin", minutes);
    f.setText("txtSegus", seconds);
    f.setText("txtSeg", "7");

    if (reset == "cmdFinalizar")
        console.cmdFinalizar_Click();
    else
        f.click(reset);

    // The winner panel shows "-" twice and the result frame is both disabled and hidden.
    QCOMPARE(f.caption("lblComGan"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblGimGan"), QStringLiteral("-"));
    QVERIFY(!console.fraResultado->isEnabled());
    QVERIFY(!f.visible("fraResultado"));
    QVERIFY(f.enabled("cmdIniciar"));
    QCOMPARE(f.caption("lblAca"), QStringLiteral("0"));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("-"));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("-"));
    QCOMPARE(f.foreColor("lblPunto"), SystemColour::ButtonText);
    QCOMPARE(f.foreColor("lblTipo"), SystemColour::ButtonText);
    for (const char* box : {"txtAca", "txtFaltaAca", "txtAo", "txtFaltaAo"})
        QVERIFY2(f.caption(box).isEmpty(), box);
    QVERIFY(!f.visible("cmdRevision"));
    QVERIFY(f.enabled("fraTiempo"));
    // Minutes and seconds are joined with a colon, e.g. "02" and "30" give "02:30".
    QCOMPARE(f.caption("lblTiempo"), minutes + ":" + seconds); // copied as typed, unchecked
    for (Button* penalty : penaltyButtons(console))
        QVERIFY2(penalty->backColor() == SystemColour::ButtonFace, qPrintable(penalty->objectName()));
    QCOMPARE(f.caption("lblSenshuaca"), QString());
    QCOMPARE(f.caption("lblSenshuao"), QString());
    // After the reset every mirrored label on the display shows the same caption as the console.
    for (const QString& name : ConsoleFixture::kMirrored)
        QCOMPARE(f.displayCaption(name), f.caption(name));

    // Left alone: the clock, the start/stop button's caption and colour, the side frames, the typed texts.
    QCOMPARE(f.timerRunning(), running);
    QCOMPARE(f.caption("cmdIniciar"), startCaption);
    QCOMPARE(f.backColor("cmdIniciar"), startColour);
    QCOMPARE(f.enabled("fraAca"), sideFramesOpen);
    QCOMPARE(f.enabled("fraAo"), sideFramesOpen);
    QCOMPARE(f.caption("txtMin"), minutes);
    QCOMPARE(f.caption("txtSegus"), seconds);
    QCOMPARE(f.caption("txtSeg"), QStringLiteral("7"));
    QCOMPARE(f.caption("lblCompetidorAca"), QStringLiteral("COMPETIDOR"));
    QCOMPARE(f.caption("lblGimnasioAo"), QStringLiteral("GIMNASIO"));
    // The reset never raises a message box, even for a bout time it cannot read.
    QVERIFY(f.messages.shown.isEmpty());
}

void ResetReviewTest::resetWritesInItsOrder()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.show();
    given(f, "decided");

    // Each mirrored write, with what the fields around it show at that moment: the display sees them in turn.
    const auto penaltiesCleared = [&] {
        for (Button* penalty : penaltyButtons(console))
            if (penalty->backColor() != SystemColour::ButtonFace)
                return false;
        return true;
    };
    // A snapshot of the fields the reset clears, taken inside each mirrored write, so the recorded
    // list shows which steps came before that write.
    const auto state = [&] {
        return QStringLiteral("panel %1%2, result %3, start %4, punto colour %5, tipo colour %6, logs %7, rev %8, "
                              "time %9, penalties %10, senshu aka %11")
            .arg(console.lblComGan->caption(), console.lblGimGan->caption())
            .arg(console.fraResultado->isEnabled() ? "on" : "off")
            .arg(console.cmdIniciar->isEnabled() ? "on" : "off")
            .arg(console.lblPunto->foreColor() == SystemColour::ButtonText ? "reset" : "kept")
            .arg(console.lblTipo->foreColor() == SystemColour::ButtonText ? "reset" : "kept")
            .arg(console.txtAca->text().isEmpty() && console.txtFaltaAca->text().isEmpty() &&
                         console.txtAo->text().isEmpty() && console.txtFaltaAo->text().isEmpty()
                     ? "empty"
                     : "full")
            .arg(f.visible("cmdRevision") ? "shown" : "hidden")
            .arg(console.fraTiempo->isEnabled() ? "on" : "off")
            .arg(penaltiesCleared() ? "cleared" : "given")
            .arg(console.lblSenshuaca->caption().isEmpty() ? "off" : "on");
    };
    QStringList writes;
    for (const QString& name : ConsoleFixture::kMirrored) {
        auto* label = static_cast<Label*>(f.widget(name));
        // Each change of a mirrored label appends its name, its new caption and the snapshot at
        // that moment.
        QObject::connect(label, &Label::changed, [&, label] {
            writes << QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), label->caption(), state());
        });
    }

    f.click("Command1");

    // The expected list fixes the order: panel, result frame and start button come first; then the
    // scores; lblPunto's colour and caption, then lblTipo's; then the logs, the review button and
    // fraTiempo before lblTiempo; then the penalties before both senshu labels.
    const QString atScores = "panel --, result off, start on, punto colour kept, tipo colour kept, logs full, "
                             "rev shown, time off, penalties given, senshu aka on";
    const QString atPunto = "panel --, result off, start on, punto colour reset, tipo colour kept, logs full, "
                            "rev shown, time off, penalties given, senshu aka on";
    const QString atTipo = "panel --, result off, start on, punto colour reset, tipo colour reset, logs full, "
                           "rev shown, time off, penalties given, senshu aka on";
    const QString atTime = "panel --, result off, start on, punto colour reset, tipo colour reset, logs empty, "
                           "rev hidden, time on, penalties given, senshu aka on";
    // The senshu entry ends with aka's state: still "on" when lblSenshuao is written, "off" once
    // lblSenshuaca itself is written.
    const QString atSenshu = "panel --, result off, start on, punto colour reset, tipo colour reset, logs empty, "
                             "rev hidden, time on, penalties cleared, senshu aka ";
    QCOMPARE(writes, (QStringList{"lblAca \"0\": " + atScores, "lblAo \"0\": " + atScores,
                                  "lblPunto \"-\": " + atPunto, "lblTipo \"-\": " + atTipo,
                                  "lblTiempo \"01:00\": " + atTime, "lblSenshuao \"\": " + atSenshu + "on",
                                  "lblSenshuaca \"\": " + atSenshu + "off"}));
}

void ResetReviewTest::reviewAsksThenReopens()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.show();
    given(f, "decided");
    // The display's captions before any request, so each request can be shown to leave the display
    // untouched.
    const QStringList displayBefore = [&] {
        QStringList captions;
        for (const QString& name : ConsoleFixture::kMirrored)
            captions << f.displayCaption(name);
        return captions;
    }();

    QStringList openWhileAsking;
    // Called while the box is open, and it records any of the start button and side frames already
    // enabled; staying empty proves they are reopened only after the operator answers.
    f.messages.whileOpen = [&](const RecordingMessageBox::Shown&) {
        for (const char* name : {"cmdIniciar", "fraAca", "fraAo"})
            if (f.enabled(name))
                openWhileAsking << name;
    };
    // Two requests, to show the button still works after a first review.
    for (int request = 1; request <= 2; ++request) {
        QVERIFY(f.visible("cmdRevision"));
        f.click("cmdRevision");
        QCOMPARE(openWhileAsking, QStringList());
        // Each click adds exactly one message with the same text, title and exclamation icon.
        QCOMPARE(f.messages.shown.size(), request);
        QCOMPARE(f.messages.shown.last(),
                 (RecordingMessageBox::Shown{"Ha solicitado revision de los puntos de la pelea", "Puntos",
                                             MessageBox::Icon::Exclamation}));
        QVERIFY(f.enabled("cmdIniciar"));
        QVERIFY(f.enabled("fraAca"));
        QVERIFY(f.enabled("fraAo"));
        QVERIFY(f.enabled("cmdAcaIppon")); // the point buttons can be clicked again

        // Nothing else changes: the result stays on show and the start button keeps its caption.
        QVERIFY(f.visible("cmdRevision"));
        QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
        QCOMPARE(f.caption("lblPunto"), QStringLiteral("AKA"));
        QCOMPARE(f.caption("lblTipo"), QStringLiteral("NO KACHI"));
        QCOMPARE(f.caption("lblAca"), QStringLiteral("5"));
        QVERIFY(!f.enabled("fraTiempo"));
        QVERIFY(!f.timerRunning());
        for (int i = 0; i < ConsoleFixture::kMirrored.size(); ++i)
            QCOMPARE(f.displayCaption(ConsoleFixture::kMirrored[i]), displayBefore[i]);

        // Closed again for the second request.
        console.cmdIniciar->setEnabled(false);
        // Without closing them again, the second pass would find the controls already enabled and
        // prove nothing about reopening.
        console.fraAca->setEnabled(false);
        console.fraAo->setEnabled(false);
    }
}

void ResetReviewTest::reviewShowsARealMessageBox()
{
    // The application's own box: modal, with the warning icon and one OK button, closed as the operator would.
    setApplicationEndHandler([] {});
    // The application's modal box, parented to the console, so the real QMessageBox is shown
    // instead of a recorder.
    ModalMessageBox messages;
    frmKumite console(messages);
    messages.setParent(&console);
    console.show();
    declareWinner(console.board(), console.ao());

    QString seen;
    // The click does not return until the box closes, so the box is read and answered from this
    // timer, which polls every 10 ms.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No modal QMessageBox yet: wait for the next tick.
        if (!box)
            return;
        closer.stop();
        seen = QStringLiteral("%1 | %2 | icon %3 | %4 button(s) | start %5")
                   .arg(box->text(), box->windowTitle())
                   .arg(int(box->icon()))
                   .arg(box->buttons().size())
                   .arg(console.cmdIniciar->isEnabled() ? "enabled" : "disabled");
        // Pressing OK closes the box and lets the click finish.
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    QTest::mouseClick(console.cmdRevision, Qt::LeftButton, {}, console.cmdRevision->rect().center());
    // The exclamation icon comes out as QMessageBox::Warning on the real box, with OK as its only
    // button.
    QCOMPARE(seen, QStringLiteral("Ha solicitado revision de los puntos de la pelea | Puntos | icon %1 | 1 button(s) | "
                                  "start disabled")
                       .arg(int(QMessageBox::Warning)));
    // After OK the start button and both side frames are enabled again.
    QVERIFY(console.cmdIniciar->isEnabled());
    QVERIFY(console.fraAca->isEnabled());
    QVERIFY(console.fraAo->isEnabled());
    // Replaces the do-nothing end handler installed at the start with an empty one.
    setApplicationEndHandler({});
}

// Creates the application and runs every slot of ResetReviewTest in order.
QTEST_MAIN(ResetReviewTest)
#include "test_reset_review.moc"
