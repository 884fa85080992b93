// The clock text's countdown step: time-of-day results on valid texts, field by field for every other text of
// digits, a colon and digits, else nothing.
#include "scoreboard/clock_text.h"

#include <QTest>
#include <QTime>

// Calls countDownOneSecond directly, checking the stepped text in its own form, the "hh:mm:ss"
// form, and the warning and time-up flags.
class ClockTextTest : public QObject {
    Q_OBJECT
private slots:
    void countsDown_data();
    void countsDown();
    void validTextsStepAsATimeOfDay();
    void digitTextsCountDownInTheirForm_data();
    void digitTextsCountDownInTheirForm();
    void longFieldsCountDownWithoutOverflow();
};

namespace {
// The step as the "hh:mm:ss" text the tick reads a clock text as; empty when the text cannot be counted down.
QString stepped(const QString& clock)
{
    const std::optional<ClockStep> step = countDownOneSecond(clock);
    return step ? step->timeOfDay() : QString();
}
} // namespace

void ClockTextTest::countsDown_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("next"); // "hh:mm:ss"; empty when the text cannot be counted down
    QTest::newRow("one minute") << "01:00" << "00:00:59";
    QTest::newRow("ten minutes borrow") << "10:00" << "00:09:59";
    QTest::newRow("lands on the warning") << "00:16" << "00:00:15";
    QTest::newRow("lands on time up") << "00:01" << "00:00:00";
    // Stepping 00:00 gives 00:00:01, one second away from zero, so a clock left at zero counts up.
    QTest::newRow("zero gives the magnitude of minus one") << "00:00" << "00:00:01";
    QTest::newRow("largest valid") << "59:59" << "00:59:58";
    // 61:00 gives 60 minutes in the time text, so the "hh:mm:ss" form is not limited to valid
    // times of day.
    QTest::newRow("minutes past 59, borrow") << "61:00" << "00:60:59";
    QTest::newRow("minutes 60 borrow into valid") << "60:00" << "00:59:59";
    QTest::newRow("seconds past 59") << "01:65" << "00:01:64";
    QTest::newRow("seconds 60 to valid") << "00:60" << "00:00:59";
    QTest::newRow("both past 59") << "99:99" << "00:99:98";
    QTest::newRow("fraction") << "01:31.5" << "";
    QTest::newRow("letter in minutes") << "1a:00" << "";
    QTest::newRow("empty") << "" << "";
    // "01:0" reads as 60 seconds, so it steps to 59 seconds with no minutes left.
    QTest::newRow("one-digit seconds") << "01:0" << "00:00:59";
    // The minutes keep their one-digit width inside the time text, giving "00:0:59".
    QTest::newRow("one-digit minutes") << "1:00" << "00:0:59";
    QTest::newRow("no colon") << "01-00" << "";
    QTest::newRow("negative seconds") << "01:-5" << "";
    QTest::newRow("blank") << " 1:00" << "";
    // Non-ASCII digits are refused: only the ASCII characters 0 to 9 count as digits.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0660\u0661:\u0660\u0660") << "";
    QTest::newRow("colon only") << ":" << "";
}

void ClockTextTest::countsDown()
{
    QFETCH(QString, clock);
    QFETCH(QString, next);
    QCOMPARE(stepped(clock), next);
}

// Checks all 3600 valid mm:ss texts against QTime arithmetic; 00:00 is the one exception, and it
// steps to 00:00:01.
void ClockTextTest::validTextsStepAsATimeOfDay()
{
    for (int minutes = 0; minutes < 60; ++minutes) {
        for (int seconds = 0; seconds < 60; ++seconds) {
            const QString clock = QTime(0, minutes, seconds).toString("mm:ss");
            const QTime time = QTime::fromString("00:" + clock, "hh:mm:ss");
            const QString expected = time == QTime(0, 0) ? "00:00:01" : time.addSecs(-1).toString("hh:mm:ss");
            QCOMPARE(stepped(clock), expected);
            // The tick's two notices are exactly the two literal comparisons of the time of day.
            QCOMPARE(countDownOneSecond(clock)->warning, expected == "00:00:15");
            QCOMPARE(countDownOneSecond(clock)->timeUp, expected == "00:00:00");
        }
    }
}

void ClockTextTest::digitTextsCountDownInTheirForm_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("next"); // empty: the text stays as it is
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("timeUp");
    // Typed "2" and "00", then the console reset: the first tick must move it.
    QTest::newRow("one-digit minutes") << "2:00" << "1:59" << false << false;
    QTest::newRow("one-digit minutes, seconds") << "2:05" << "2:04" << false << false;
    QTest::newRow("seconds past 99 after +") << "01:120" << "01:119" << false << false;
    // 00:100 steps to 00:099: the result is padded to the field's width.
    QTest::newRow("seconds 100 keep three digits") << "00:100" << "00:099" << false << false;
    QTest::newRow("three-digit minutes borrow") << "100:00" << "099:59" << false << false;
    // 1:0 borrows into 0:59, so a one-digit seconds field grows to two digits.
    QTest::newRow("one-digit seconds borrow grows the field") << "1:0" << "0:59" << false << false;
    QTest::newRow("one digit each") << "1:5" << "1:4" << false << false;
    QTest::newRow("warning, one-digit minutes") << "0:16" << "0:15" << true << false;
    // The warning depends on the value, not the width: 000 minutes and 0016 seconds still warn.
    QTest::newRow("warning, wide fields") << "000:0016" << "000:0015" << true << false;
    // 1:15 still has a minute left, so the warning needs zero minutes as well as 15 seconds.
    QTest::newRow("no warning at 15 s of a minute") << "1:16" << "1:15" << false << false;
    QTest::newRow("no warning at 115 s") << "0:116" << "0:115" << false << false;
    QTest::newRow("no warning past it") << "0:15" << "0:14" << false << false;
    QTest::newRow("time up, one digit each") << "0:1" << "0:0" << false << true;
    QTest::newRow("time up, wide fields") << "000:001" << "000:000" << false << true;
    // 1:0 still has a minute left, so only a result of zero minutes and zero seconds is time up.
    QTest::newRow("a minute left is no time up") << "1:1" << "1:0" << false << false;
    QTest::newRow("zero gives the magnitude of minus one") << "0:0" << "0:1" << false << false;
    QTest::newRow("zero, wide fields") << "000:000" << "000:001" << false << false;
    QTest::newRow("letters stay") << "2:0a" << "" << false << false;
    QTest::newRow("decimal point stays") << "2:00.5" << "" << false << false;
    QTest::newRow("sign stays") << "+2:00" << "" << false << false;
    QTest::newRow("empty minutes stay") << ":00" << "" << false << false;
    QTest::newRow("empty seconds stay") << "2:" << "" << false << false;
    QTest::newRow("two colons stay") << "1:00:00" << "" << false << false;
    QTest::newRow("trailing blank stays") << "2:00 " << "" << false << false;
    QTest::newRow("full-width digits stay") << QString::fromUtf8("\uFF12:\uFF10\uFF10") << "" << false << false;
}

void ClockTextTest::digitTextsCountDownInTheirForm()
{
    QFETCH(QString, clock);
    QFETCH(QString, next);
    QFETCH(bool, warning);
    QFETCH(bool, timeUp);
    // step->clock keeps the input's own form, unlike the timeOfDay text that countsDown compares.
    const std::optional<ClockStep> step = countDownOneSecond(clock);
    QCOMPARE(step ? step->clock : QString(), next);
    if (step) {
        QCOMPARE(step->warning, warning);
        QCOMPARE(step->timeUp, timeUp);
    }
}

// An operator can type up to a text box's 32767 characters into each field; the step must stay exact and
// cheap however long the field is (no number type holds such a field).
void ClockTextTest::longFieldsCountDownWithoutOverflow()
{
    const qsizetype length = 10'000;
    const QString zeros(length - 1, u'0');
    const QString nines(length - 1, u'9');

    // A 1 followed by 9,999 zeros loses a second: every zero borrows, giving 0, then 9,999 nines,
    // then 59 seconds.
    const std::optional<ClockStep> borrow = countDownOneSecond(u'1' + zeros + ":00");
    QVERIFY(borrow);
    QCOMPARE(borrow->clock, u'0' + nines + ":59");

    // Seconds of ten thousand nines only have their last digit dropped to 8.
    const std::optional<ClockStep> seconds = countDownOneSecond(QStringLiteral("0:") + nines + u'9');
    QVERIFY(seconds);
    QCOMPARE(seconds->clock, QStringLiteral("0:") + nines + u'8');
    QVERIFY(!seconds->warning && !seconds->timeUp);

    // Ten thousand zero minutes and seconds ending in "16" still land on 15 and warn.
    const std::optional<ClockStep> warning = countDownOneSecond(zeros + ":" + zeros.chopped(1) + "16");
    QVERIFY(warning);
    QVERIFY(warning->warning);
    // Seconds of zeros ending in 1 step to all zeros with both widths kept, and that is time up.
    const std::optional<ClockStep> timeUp = countDownOneSecond(zeros + ":" + zeros + u'1');
    QVERIFY(timeUp);
    QVERIFY(timeUp->timeUp);
    QCOMPARE(timeUp->clock, zeros + ":" + zeros + u'0');
}

// No application object is created, since these tests only call countDownOneSecond.
QTEST_APPLESS_MAIN(ClockTextTest)
#include "test_clock_text.moc"
