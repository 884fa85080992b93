// Senshu: one side's mark is set after the other's is cleared, from any state of the bout.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QTest>

class SenshuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void marksOneSide_data();
    void marksOneSide();
};

void SenshuTest::marksOneSide_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("aka");
    QTest::addColumn<QString>("ao");
    QTest::addColumn<QStringList>("writes"); // every write of the two marks, in order
    QTest::newRow("Aka") << QStringList{"cmdSenshuaca"} << "SENSHU" << ""
                         << QStringList{"lblSenshuao=", "lblSenshuaca=SENSHU"};
    QTest::newRow("Ao") << QStringList{"cmdSenshuao"} << "" << "SENSHU"
                        << QStringList{"lblSenshuaca=", "lblSenshuao=SENSHU"};
    QTest::newRow("Aka, then Ao") << QStringList{"cmdSenshuaca", "cmdSenshuao"} << "" << "SENSHU"
                                  << QStringList{"lblSenshuao=", "lblSenshuaca=SENSHU", "lblSenshuaca=",
                                                 "lblSenshuao=SENSHU"};
    QTest::newRow("Aka twice") << QStringList{"cmdSenshuaca", "cmdSenshuaca"} << "SENSHU" << ""
                               << QStringList{"lblSenshuao=", "lblSenshuaca=SENSHU", "lblSenshuao=",
                                              "lblSenshuaca=SENSHU"};
}

// The console as it opens: side frames closed, clock stopped. The senshu buttons lie outside the frames.
void SenshuTest::marksOneSide()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, aka);
    QFETCH(QString, ao);
    QFETCH(QStringList, writes);
    ConsoleFixture f;
    frmKumite& console = f.console();
    QVERIFY(!f.enabled("fraAca") && !f.enabled("fraAo"));
    QStringList seen;
    for (Label* mark : {console.lblSenshuaca, console.lblSenshuao})
        QObject::connect(mark, &Label::changed,
                         [&seen, mark] { seen << mark->objectName() + u'=' + mark->caption(); });

    for (const QString& button : clicks)
        f.click(button);
    QCOMPARE(f.caption("lblSenshuaca"), aka);
    QCOMPARE(f.caption("lblSenshuao"), ao);
    QCOMPARE(seen, writes);
}

QTEST_MAIN(SenshuTest)
#include "test_senshu.moc"
