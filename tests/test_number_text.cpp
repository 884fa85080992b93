// The number-text rule: what a score or a typed number reads as, and how a number is written back.
#include "scoreboard/number_text.h"

#include <QTest>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void scoreArithmeticRoundTrips();
};

void NumberTextTest::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "7" << 7.0;
    QTest::newRow("leading blanks, stops at letters") << "  12ab" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("fraction") << "1.5" << 1.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("leading zeros") << "001" << 1.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("blank between sign and digits") << "- 5" << 0.0;
    QTest::newRow("point then digits") << ".5" << 0.5;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("exponent is not read") << "1e3" << 1.0;
    QTest::newRow("stops at the second point") << "1.2.3" << 1.2;
    QTest::newRow("inner blank stops") << "1 2" << 1.0;
    QTest::newRow("tab counts as blank") << "\t9" << 9.0;
    QTest::newRow("non-ASCII digits are not digits") << QString::fromUtf8("\u0663") << 0.0;
    QTest::newRow("fullwidth digit stops") << QString::fromUtf8("4\uFF15") << 4.0;
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600") << 0.0;
}

void NumberTextTest::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(readNumber(text), value);
}

void NumberTextTest::writes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 11.0 << "11";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("shortest fraction") << 31.5 << "31.5";
    QTest::newRow("large whole, no exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("not finite") << qInf() << "0";
}

void NumberTextTest::writes()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(writeNumber(value), text);
}

void NumberTextTest::scoreArithmeticRoundTrips()
{
    // A very long run of digits reads as a huge (or infinite) number and still writes as a number text.
    const QString huge(10000, u'9');
    QVERIFY(readNumber(huge) > 1e300 || qIsInf(readNumber(huge)));
    QCOMPARE(writeNumber(readNumber("4") + 3), QStringLiteral("7"));
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
