// The audience window: it follows the console's seven mirrored captions through any sequence of operator
// events, is created hidden and shown once, colours its indicator by its own rule, and ends the application
// when closed.
#include "app/application_setup.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QTest>
#include <random>

namespace {

// Checks that the audience window frmPantalla keeps in step with the console. A seeded random run
// drives real operator events through a ConsoleFixture and, after each one, compares the seven
// mirrored captions and the label colours; ExpectedIndicator works out the indicator colours from
// the console's own caption writes, apart from the display. Other tests write captions straight
// into the console or click through its handlers to pin down the colour rule, and check how the
// display is created, shown, restored, closed and ignores clicks. kTimeBoxes and kTypedTimes
// supply the bout-time boxes and texts to type into them, valid and invalid alike.
const QStringList kTimeBoxes = {"txtMin", "txtSegus", "txtSeg"};
const QStringList kTypedTimes = {"", "00", "01", "02", "05", "15", "59", "60", "75", "1a", "-3", " 2", "x"};

// OleColor values are 0xBBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr OleColor kBlack{0x000000};
constexpr OleColor kRed{0x0000FF};
constexpr OleColor kDarkRed{0x0000C0};
constexpr OleColor kBlue{0xFF0000};
constexpr OleColor kDarkBlue{0xC00000};
// A system colour, resolved against the palette only when it is painted.
constexpr OleColor kButtonText = SystemColour::ButtonText;

// The display labels whose colours never change: their design colours.
const QList<QPair<QString, OleColor>> kFixedColours = {
    {"lblAca", kDarkRed}, {"lblAo", kDarkBlue}, {"lblTiempo", OleColor(0x008000)},
    {"lblSenshuaca", OleColor(0x008080)}, {"lblSenshuao", OleColor(0x008080)}};

// Everything the display shows that could change: each label's caption and text colour.
QStringList displayState(const frmPantalla& display)
{
    QStringList state;
    for (const Label* label : display.findChildren<Label*>())
        state << QStringLiteral("%1 \"%2\" %3").arg(label->objectName(), label->caption()).arg(label->foreColor().value(), 0, 16);
    return state;
}

// One random operator event: a real click on a visible, enabled button or on Aka's score, a typed bout
// time, or a tick. Returns what it did.
QString randomEvent(ConsoleFixture& f, std::mt19937& random)
{
    // Gives a uniform index from 0 to count - 1.
    const auto pick = [&](qsizetype count) { return std::uniform_int_distribution<qsizetype>(0, count - 1)(random); };
    // Out of 100: 20 ticks, 15 typed times, 5 clicks on Aka's score and 60 clicks on live buttons.
    const int kind = int(pick(100));
    if (kind < 20) {
        f.tick();
        return "tick";
    }
    if (kind < 35) {
        const QString box = kTimeBoxes[pick(kTimeBoxes.size())];
        // A disabled box cannot be typed into, so the event does nothing and is reported as such.
        if (!f.enabled(box))
            return "nothing";
        const QString text = kTypedTimes[pick(kTypedTimes.size())];
        f.setText(box, text);
        return QStringLiteral("type \"%1\" into %2").arg(text, box);
    }
    if (kind < 40) {
        f.click("lblAca");
        return "click lblAca";
    }
    QList<Button*> live;
    for (Button* button : f.console().findChildren<Button*>())
        if (button->isVisibleTo(&f.console()) && button->isEnabled())
            live << button;
    const QString name = live[pick(live.size())]->objectName();
    f.click(name);
    return "click " + name;
}

// The display's indicator colours as its rule gives them, worked out apart from the display from the
// captions the console writes: the rule runs on every lblPunto caption, with the lblTipo caption of that moment.
class ExpectedIndicator {
  public:
    explicit ExpectedIndicator(frmKumite& console)
    {
        // Connected with receiver_ as the context, so the connection ends when this object is
        // destroyed. The lambda captures this, so the object must stay where it is while the
        // console can still write.
        QObject::connect(console.lblPunto, &Label::changed, &receiver_,
                         [this, &console] { apply(console.lblPunto->caption(), console.lblTipo->caption()); });
    }
    OleColor punto = kBlack; // the design colours, until the first lblPunto caption
    OleColor tipo = kButtonText;

  private:
    void apply(const QString& who, const QString& what)
    {
        // The three checks run in order, so the last that matches wins: "AKA" written while
        // lblTipo reads "ATOSHI BARAKU" ends in button text.
        if (who == "AKA")
            punto = kRed, tipo = kDarkRed;
        if (who == "AO")
            punto = kBlue, tipo = kDarkBlue;
        // Any lblPunto caption starting with T, or a lblTipo caption starting with "AT", turns
        // both colours to button text; a caption matching none of the checks leaves the colours as
        // they were.
        if (who.startsWith(u'T') || what.startsWith(QStringLiteral("AT")))
            punto = kButtonText, tipo = kButtonText;
    }
    QObject receiver_;
};

// What must hold after every event; empty when it does.
QString brokenMirror(ConsoleFixture& f, const ExpectedIndicator& expected)
{
    const frmPantalla* display = f.console().display();
    // No display has been created yet, so there is nothing to compare.
    if (!display)
        return {};
    // Returns at the first mismatch, so the message names a single cause.
    for (const QString& name : ConsoleFixture::kMirrored)
        if (f.displayCaption(name) != f.caption(name))
            return QStringLiteral("%1 reads \"%2\" on the display, \"%3\" on the console")
                .arg(name, f.displayCaption(name), f.caption(name));
    for (const auto& [name, colour] : kFixedColours)
        if (f.displayForeColor(name) != colour)
            return name + " changed colour on the display";
    // The indicator colours are compared last, against what the rule gave for the captions written
    // so far.
    const OleColor punto = f.displayForeColor("lblPunto"), tipo = f.displayForeColor("lblTipo");
    if (punto != expected.punto || tipo != expected.tipo)
        return QStringLiteral("the indicator shows colours %1 / %2, the rule gives %3 / %4")
            .arg(punto.value(), 0, 16)
            .arg(tipo.value(), 0, 16)
            .arg(expected.punto.value(), 0, 16)
            .arg(expected.tipo.value(), 0, 16);
    return {};
}

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void followsEveryOperatorEvent();
    void createdHiddenByATimeChange_data();
    void createdHiddenByATimeChange();
    void clickOnAkaScoreCopiesIt();
    void showsOneWindowOnly();
    void comesBackFromMinimised();
    void opensWithItsDesignTextsAndColours();
    void colourRule_data();
    void colourRule();
    void colourRuleThroughTheHandlers_data();
    void colourRuleThroughTheHandlers();
    void copiesCaptionsOnly();
    void closingItEndsTheApplication();
    void clickOnItDoesNothing_data();
    void clickOnItDoesNothing();
};

void DisplayTest::followsEveryOperatorEvent()
{
    // A fixed seed makes each run identical, so the seed and sequence in a failure message are
    // enough to replay it.
    constexpr unsigned kSeed = 6;
    constexpr int kSequences = 200;
    constexpr int kEvents = 50;
    std::mt19937 random(kSeed);
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        // A fresh console per sequence, 200 × 50 = 10000 events in all.
        ConsoleFixture f;
        f.console().show();
        // Made before the first event, so every lblPunto write of the sequence reaches it.
        const ExpectedIndicator expected(f.console());
        QStringList done;
        for (int event = 0; event < kEvents; ++event) {
            done << randomEvent(f, random);
            const QString broken = brokenMirror(f, expected);
            // The message lists every event of the sequence up to the failure.
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, sequence %2: %3\nafter: %4")
                                                      .arg(kSeed).arg(sequence).arg(broken, done.join(", "))));
        }
    }
}

void DisplayTest::createdHiddenByATimeChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("clock caption written") << "write";
    // The reset button's handler is expected to write the typed time to the clock caption, which
    // creates the display.
    QTest::newRow("console reset with a typed time") << "Command1";
}

void DisplayTest::createdHiddenByATimeChange()
{
    QFETCH(QString, how);
    ConsoleFixture f;
    f.console().show();
    if (how == "write") {
        f.console().lblTiempo->setCaption(QStringLiteral("02:30"));
    } else {
        f.setText("txtMin", "02");
        f.setText("txtSegus", "30");
        f.click(how);
    }
    frmPantalla* display = f.console().display();
    QVERIFY(display);
    // A caption write creates the display but does not show it.
    QVERIFY(!display->isVisible());
    QCOMPARE(f.displayCaption("lblTiempo"), QStringLiteral("02:30"));

    f.click("cmdPantalla");
    // cmdPantalla shows the window that already exists rather than making a new one.
    QCOMPARE(f.console().display(), display);
    QVERIFY(display->isVisible());
    // Once shown, each mirrored caption matches the console's.
    for (const QString& name : ConsoleFixture::kMirrored)
        QCOMPARE(f.displayCaption(name), f.caption(name));
}

void DisplayTest::clickOnAkaScoreCopiesIt()
{
    ConsoleFixture f;
    f.console().show();
    f.console().fraAca->setEnabled(true);
    f.console().fraAo->setEnabled(true);
    f.click("lblAo"); // Ao's score has no click handler
    QVERIFY(!f.console().display());
    f.click("lblAca");
    QVERIFY(f.console().display());
    QVERIFY(!f.console().display()->isVisible());
    // Every write mirrors at once, so only a copy that has gone stale shows that the click copies.
    f.console().display()->mirrorOf("lblAca")->setCaption(QStringLiteral("stale"));
    // The click copies the console's "0" back over the stale text.
    f.click("lblAca");
    QCOMPARE(f.displayCaption("lblAca"), QStringLiteral("0"));
}

void DisplayTest::showsOneWindowOnly()
{
    ConsoleFixture f;
    f.console().show();
    f.click("cmdPantalla");
    frmPantalla* display = f.console().display();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QVERIFY(display->isWindow());
    // A top-level window with no parent.
    QCOMPARE(display->parentWidget(), nullptr); // not owned by the console: a task-bar entry of its own
    QCOMPARE(display->size(), QSize(1323, 687));

    // The console is activated first, so the second click must bring the existing display back to
    // the front.
    f.console().activateWindow();
    f.click("cmdPantalla");
    QCOMPARE(f.console().display(), display);
    int displays = 0;
    // Counts top-level widgets by name, so a second display would show up here even if the console
    // no longer pointed to it.
    for (QWidget* window : QApplication::topLevelWidgets())
        displays += window->objectName() == "frmPantalla";
    QCOMPARE(displays, 1);
    // The second click leaves the display active.
    QVERIFY(QTest::qWaitForWindowActive(display));
}

void DisplayTest::comesBackFromMinimised()
{
    ConsoleFixture f;
    f.console().show();
    f.click("cmdPantalla");
    f.console().display()->showMinimized();
    QVERIFY(f.console().display()->isMinimized());
    f.click("cmdPantalla");
    QVERIFY(!f.console().display()->isMinimized());
    QVERIFY(f.console().display()->isVisible());
}

void DisplayTest::opensWithItsDesignTextsAndColours()
{
    frmPantalla display;
    QCOMPARE(display.objectName(), QStringLiteral("frmPantalla"));
    QCOMPARE(display.windowTitle(), QStringLiteral("KUMITE - KARATE DO TORVEK RYU"));
    // Lined up by index with ConsoleFixture::kMirrored.
    const QStringList designTexts = {"0", "0", "-", "-", "01:00", "", ""};
    for (int i = 0; i < ConsoleFixture::kMirrored.size(); ++i)
        QCOMPARE(display.mirrorOf(ConsoleFixture::kMirrored[i])->caption(), designTexts[i]);
    QCOMPARE(display.lblPunto->foreColor(), kBlack);
    QCOMPARE(display.lblTipo->foreColor(), kButtonText);
    for (const auto& [name, colour] : kFixedColours)
        QCOMPARE(display.mirrorOf(name)->foreColor(), colour);
}

void DisplayTest::colourRule_data()
{
    // Each step writes one console caption: "P=..." lblPunto, "T=..." lblTipo; "reset" clicks NUEVO ENCUENTRO.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<OleColor>("punto");
    QTest::addColumn<OleColor>("tipo");
    // Each row gives the steps to write and the colours lblPunto and lblTipo must end with.
    QTest::newRow("point for Aka") << QStringList{"P=AKA", "T=IPPON"} << kRed << kDarkRed;
    QTest::newRow("point for Ao") << QStringList{"P=AO", "T=YUKO"} << kBlue << kDarkBlue;
    QTest::newRow("Ao after Aka") << QStringList{"P=AKA", "T=IPPON", "P=AO", "T=YUKO"} << kBlue << kDarkBlue;
    QTest::newRow("P starting with T") << QStringList{"P=AKA", "T=IPPON", "P=TIEMPO", "T=FINALIZADO"}
                                       << kButtonText << kButtonText;
    QTest::newRow("P just T") << QStringList{"P=AO", "T=YUKO", "P=T"} << kButtonText << kButtonText;
    // None of the captions matches exactly, so nothing changes and the design colours stay.
    QTest::newRow("compared case-sensitively") << QStringList{"P=aka", "P=Ao", "P=tiempo"} << kBlack << kButtonText;
    QTest::newRow("compared whole") << QStringList{"P=AKA ", "P= AO", "P=AOKA"} << kBlack << kButtonText;
    QTest::newRow("15 seconds keeps the last action's colours")
        << QStringList{"P=AKA", "T=WAZA-ARI", "P=-", "T=ATOSHI BARAKU"} << kRed << kDarkRed;
    QTest::newRow("time up after 15 seconds")
        << QStringList{"P=AO", "T=IPPON", "P=-", "T=ATOSHI BARAKU", "P=TIEMPO", "T=FINALIZADO"}
        << kButtonText << kButtonText;
    // P=AKA is written while lblTipo still reads "ATOSHI BARAKU", so the last check turns both to
    // button text; the T=IPPON write after it does not run the rule.
    QTest::newRow("point while ATOSHI BARAKU shows")
        << QStringList{"P=AO", "T=YUKO", "P=-", "T=ATOSHI BARAKU", "P=AKA", "T=IPPON"} << kButtonText << kButtonText;
    // "A" does not start with "AT", and "-" matches no check, so red stays.
    QTest::newRow("T of one letter A") << QStringList{"P=AKA", "T=IPPON", "T=A", "P=-"} << kRed << kDarkRed;
    QTest::newRow("HANTEI keeps the colours")
        << QStringList{"P=AO", "T=NO KACHI", "P=HANTEI", "T=-"} << kBlue << kDarkBlue;
    QTest::newRow("reset keeps the colours") << QStringList{"P=AKA", "T=IPPON", "reset"} << kRed << kDarkRed;
    QTest::newRow("reset while ATOSHI BARAKU shows")
        << QStringList{"P=AKA", "T=IPPON", "P=-", "T=ATOSHI BARAKU", "reset"} << kButtonText << kButtonText;
    QTest::newRow("withdrawal writes T first")
        << QStringList{"P=AO", "T=HANSOKU", "T=-", "P=AKA"} << kRed << kDarkRed;
    QTest::newRow("withdrawal after ATOSHI BARAKU")
        << QStringList{"P=-", "T=ATOSHI BARAKU", "T=-", "P=AO"} << kBlue << kDarkBlue;
}

void DisplayTest::colourRule()
{
    QFETCH(QStringList, steps);
    QFETCH(OleColor, punto);
    QFETCH(OleColor, tipo);
    ConsoleFixture f;
    f.console().show();
    for (const QString& step : steps) {
        if (step == "reset")
            f.click("Command1");
        else
            (step.startsWith("P=") ? f.console().lblPunto : f.console().lblTipo)->setCaption(step.mid(2));
    }
    QCOMPARE(f.displayForeColor("lblPunto"), punto);
    QCOMPARE(f.displayForeColor("lblTipo"), tipo);
}

void DisplayTest::colourRuleThroughTheHandlers_data()
{
    // Operator steps from the console as it opens (01:00): "tick N" lets the running clock tick N times;
    // any other step is a real click on the control of that name.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<OleColor>("punto");
    QTest::addColumn<OleColor>("tipo");
    QTest::newRow("Ao's point, then Aka's")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAoYuko", "cmdAcaIppon"} << kRed << kDarkRed;
    QTest::newRow("ATOSHI BARAKU keeps the last action's colours")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAoYuko", "cmdIniciar", "tick 45"} << kBlue << kDarkBlue;
    QTest::newRow("a point while ATOSHI BARAKU shows")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAoYuko", "cmdIniciar", "tick 45", "cmdIniciar", "cmdAcaIppon"}
        << kButtonText << kButtonText;
    // Two points after the warning: the second finds "YUKO", not "ATOSHI BARAKU", in lblTipo.
    QTest::newRow("a second point after the warning")
        << QStringList{"cmdIniciar", "tick 50", "cmdIniciar", "cmdAoYuko", "cmdAoYuko"} << kBlue << kDarkBlue;
    QTest::newRow("time up") << QStringList{"cmdIniciar", "tick 50",    "cmdIniciar", "cmdAoYuko",
                                            "cmdAoYuko",  "cmdIniciar", "tick 10"}
                             << kButtonText << kButtonText;
    QTest::newRow("HANTEI keeps the colours")
        << QStringList{"cmdIniciar", "tick 60", "cmdAcaYuko", "cmdAoYuko", "cmdIniciar"} << kBlue << kDarkBlue;
    QTest::newRow("the reset keeps the colours")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaIppon", "Command1"} << kRed << kDarkRed;
    QTest::newRow("the reset while ATOSHI BARAKU shows")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaIppon", "cmdIniciar", "tick 45", "Command1"} << kButtonText
        << kButtonText;
    QTest::newRow("Ao's Shikkaku withdrawn through REV")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdSHIKc2Ao", "cmdRevision", "cmdSHIKc2Ao"} << kBlue << kDarkBlue;
    // The withdrawal writes lblTipo's "-" first, so the warning before it no longer counts.
    QTest::newRow("Aka's Hansoku withdrawn through REV after ATOSHI BARAKU")
        << QStringList{"cmdIniciar", "tick 10", "cmdIniciar", "cmdHansokuC1Aka", "cmdRevision",
                       "cmdIniciar", "tick 35", "cmdIniciar", "cmdHansokuC1Aka"}
        << kRed << kDarkRed;
}

void DisplayTest::colourRuleThroughTheHandlers()
{
    QFETCH(QStringList, steps);
    QFETCH(OleColor, punto);
    QFETCH(OleColor, tipo);
    ConsoleFixture f;
    f.console().show();
    for (const QString& step : steps) {
        if (step.startsWith("tick ")) {
            for (int i = step.mid(5).toInt(); i > 0; --i) {
                // Each tick first checks that the clock is still running, so a row that stops the
                // clock early fails here instead of ticking a stopped timer.
                QVERIFY2(f.timerRunning(), qPrintable(step + ": the clock has stopped"));
                f.tick();
            }
        } else {
            // A step that cannot be clicked fails with its name, instead of being silently
            // dropped.
            QVERIFY2(f.visible(step) && f.enabled(step), qPrintable(step + " cannot be clicked"));
            f.click(step);
        }
    }
    QCOMPARE(f.displayForeColor("lblPunto"), punto);
    QCOMPARE(f.displayForeColor("lblTipo"), tipo);
}

void DisplayTest::copiesCaptionsOnly()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.show();
    f.click("cmdPantalla");
    const QStringList before = displayState(*console.display());

    // Console colours, logs, penalty marks and name labels are not the display's business.
    constexpr OleColor kOdd{0x123456};
    // The mirrored labels' colours change on the console, but the display must keep its own.
    for (const QString& name : ConsoleFixture::kMirrored)
        static_cast<Label*>(f.widget(name))->setForeColor(kOdd);
    console.txtAca->setText(QStringLiteral(" / IPPON"));
    console.txtAo->setText(QStringLiteral(" / YUKO"));
    console.cmdChukokuC1Aka->setBackColor(OleColor(0xFFC0FF));
    console.lblCompetidorAca->setCaption(QStringLiteral("KENJI"));
    console.lblGimnasioAo->setCaption(QStringLiteral("DOJO"));
    // Nothing above is a mirrored caption, so the display must not have changed at all.
    QCOMPARE(displayState(*console.display()), before);

    for (const QString& name : ConsoleFixture::kMirrored)
        static_cast<Label*>(f.widget(name))->setCaption(QStringLiteral("7"));
    for (const QString& name : ConsoleFixture::kMirrored)
        QCOMPARE(f.displayCaption(name), QStringLiteral("7"));
    for (const auto& [name, colour] : kFixedColours)
        QCOMPARE(f.displayForeColor(name), colour);
    // "7" matches no check in the rule, so lblPunto keeps its design black.
    QCOMPARE(f.displayForeColor("lblPunto"), kBlack);
}

void DisplayTest::closingItEndsTheApplication()
{
    ConsoleFixture f;
    f.console().show();
    f.click("cmdPantalla");
    // close() returns true when the close is accepted.
    QVERIFY(f.console().display()->close());
    // applicationEnds counts the requests to end the application, and one close makes exactly one.
    QCOMPARE(f.applicationEnds, 1);
}

void DisplayTest::clickOnItDoesNothing_data()
{
    QTest::addColumn<QString>("control");
    // Each of the display's labels and the image, plus the window itself.
    for (const char* name : {"lblAca", "lblAo", "lblPunto", "lblTipo", "lblTiempo", "lblSenshuaca", "lblSenshuao",
                             "Label1", "Label2", "Label3", "Label4", "Image1", "frmPantalla"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void DisplayTest::clickOnItDoesNothing()
{
    QFETCH(QString, control);
    ConsoleFixture f;
    f.console().show();
    f.click("cmdPantalla");
    frmPantalla& display = *f.console().display();
    QWidget* target = control == "frmPantalla" ? &display : display.findChild<QWidget*>(control);
    QVERIFY(target);
    const QStringList before = displayState(display);
    // The window itself is clicked near its corner, not at its centre, so that the click is not
    // taken by a child label.
    QTest::mouseClick(target, Qt::LeftButton, {}, control == "frmPantalla" ? QPoint(2, 2) : target->rect().center());
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
    // Neither a single nor a double click may change any caption or colour.
    QCOMPARE(displayState(display), before);
    QVERIFY(display.isVisible());
    QCOMPARE(f.applicationEnds, 0);
    // No message box was shown either.
    QVERIFY(f.messages.shown.isEmpty());
}

QTEST_MAIN(DisplayTest)
#include "test_display.moc"
