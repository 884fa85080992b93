// The winner declaration: its fields for each side, the order the display sees, and running it twice.
#include "app/application_setup.h"
#include "controls/label.h"
#include "scoreboard/scoreboard.h"
#include "support/console_fixture.h"

#include <QTest>

// Each data row builds a fresh console through its own ConsoleFixture, so the Aka row and the Ao
// row start from the same state.
class WinnerDeclarationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first row.
    void initTestCase() { setUpApplication(); }
    void declaresTheSide_data();
    void declaresTheSide();
};

void WinnerDeclarationTest::declaresTheSide_data()
{
    QTest::addColumn<bool>("akaWins");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("sideColour");
    QTest::addColumn<quint32>("actionColour");
    QTest::newRow("Aka") << true << "AKA" << quint32(0x0000FF) << quint32(0x0000C0);
    QTest::newRow("Ao") << false << "AO" << quint32(0xFF0000) << quint32(0xC00000);
}

void WinnerDeclarationTest::declaresTheSide()
{
    QFETCH(bool, akaWins);
    QFETCH(QString, name);
    QFETCH(quint32, sideColour);
    QFETCH(quint32, actionColour);
    ConsoleFixture f;
    frmKumite& console = f.console();
    // A bout under way: clock running, side frames open.
    console.Timer1->start();
    console.fraAca->setEnabled(true);
    console.fraAo->setEnabled(true);
    // Collects every caption lblPunto and lblTipo report through changed, in the order they
    // arrive, across both runs.
    QStringList indicator;
    QObject::connect(console.lblPunto, &Label::changed, [&] { indicator << console.lblPunto->caption(); });
    QObject::connect(console.lblTipo, &Label::changed, [&] { indicator << console.lblTipo->caption(); });

    // The same Side reference is passed to both declarations, so the second run declares the same
    // winner on a console that is already stopped and disabled.
    const Side& winner = akaWins ? console.aka() : console.ao();
    // Both runs go through the same checks, so the second declaration must leave the console
    // exactly as the first did.
    for (int run = 0; run < 2; ++run) {
        declareWinner(console.board(), winner);
        // The clock started before the declaration has to be stopped by it.
        QVERIFY(!f.timerRunning());
        QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("Iniciar"));
        QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
        QVERIFY(!f.enabled("cmdIniciar"));
        QVERIFY(!f.enabled("fraAca"));
        QVERIFY(!f.enabled("fraAo"));
        QCOMPARE(f.caption("lblPunto"), name);
        QCOMPARE(f.foreColor("lblPunto"), OleColor(sideColour));
        QCOMPARE(f.caption("lblTipo"), QStringLiteral("NO KACHI"));
        QCOMPARE(f.foreColor("lblTipo"), OleColor(actionColour));
        QCOMPARE(f.caption("lblComGan"), QStringLiteral("COMPETIDOR"));
        QCOMPARE(f.caption("lblGimGan"), QStringLiteral("GIMNASIO"));
        QVERIFY(console.fraResultado->isEnabled());
        QVERIFY(f.visible("cmdRevision"));
        QVERIFY(!f.visible("fraResultado")); // the winner panel is never seen
    }
    // Four entries, with name before "NO KACHI" in each run, show that each declaration announces
    // the side first and then the action, and that the second run signals again even though the
    // captions do not change.
    QCOMPARE(indicator, (QStringList{name, "NO KACHI", name, "NO KACHI"}));
}

QTEST_MAIN(WinnerDeclarationTest)
#include "test_winner_declaration.moc"
