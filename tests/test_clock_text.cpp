// The clock text's countdown step: time-of-day results on valid texts, field by field past 59, else nothing.
#include "scoreboard/clock_text.h"

#include <QTest>
#include <QTime>

class ClockTextTest : public QObject {
    Q_OBJECT
private slots:
    void countsDown_data();
    void countsDown();
    void validTextsStepAsATimeOfDay();
};

void ClockTextTest::countsDown_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("next"); // "hh:mm:ss"; empty when the text cannot be counted down
    QTest::newRow("one minute") << "01:00" << "00:00:59";
    QTest::newRow("ten minutes borrow") << "10:00" << "00:09:59";
    QTest::newRow("lands on the warning") << "00:16" << "00:00:15";
    QTest::newRow("lands on time up") << "00:01" << "00:00:00";
    QTest::newRow("zero gives the magnitude of minus one") << "00:00" << "00:00:01";
    QTest::newRow("largest valid") << "59:59" << "00:59:58";
    QTest::newRow("minutes past 59, borrow") << "61:00" << "00:60:59";
    QTest::newRow("minutes 60 borrow into valid") << "60:00" << "00:59:59";
    QTest::newRow("seconds past 59") << "01:65" << "00:01:64";
    QTest::newRow("seconds 60 to valid") << "00:60" << "00:00:59";
    QTest::newRow("both past 59") << "99:99" << "00:99:98";
    QTest::newRow("fraction") << "01:31.5" << "";
    QTest::newRow("letter in minutes") << "1a:00" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one-digit seconds") << "01:0" << "";
    QTest::newRow("one-digit minutes") << "1:00" << "";
    QTest::newRow("no colon") << "01-00" << "";
    QTest::newRow("negative seconds") << "01:-5" << "";
    QTest::newRow("blank") << " 1:00" << "";
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0660\u0661:\u0660\u0660") << "";
    QTest::newRow("colon only") << ":" << "";
}

void ClockTextTest::countsDown()
{
    QFETCH(QString, clock);
    QFETCH(QString, next);
    QCOMPARE(countDownOneSecond(clock).value_or(QString()), next);
}

void ClockTextTest::validTextsStepAsATimeOfDay()
{
    for (int minutes = 0; minutes < 60; ++minutes) {
        for (int seconds = 0; seconds < 60; ++seconds) {
            const QString clock = QTime(0, minutes, seconds).toString("mm:ss");
            const QTime time = QTime::fromString("00:" + clock, "hh:mm:ss");
            const QString expected = time == QTime(0, 0) ? "00:00:01" : time.addSecs(-1).toString("hh:mm:ss");
            QCOMPARE(countDownOneSecond(clock).value_or(QString()), expected);
        }
    }
}

QTEST_APPLESS_MAIN(ClockTextTest)
#include "test_clock_text.moc"
