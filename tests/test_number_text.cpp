// The number-text rule: what a score or a typed number reads as, and how a number is written back.
#include "scoreboard/number_text.h"

#include <QRegularExpression>
#include <QTest>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void hugeNumbersWriteAsNumberTexts();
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

// What a score or a typed number far past any bout goes through: read, a few points added, written back.
void NumberTextTest::hugeNumbersWriteAsNumberTexts()
{
    QCOMPARE(writeNumber(readNumber("4") + 3), QStringLiteral("7"));

    // 300 digits still read as a finite number: written back as plain digits, never an exponent, that read
    // back as the same number.
    const double large = readNumber(QString(300, u'9')) + 3;
    const QString written = writeNumber(large);
    QVERIFY2(QRegularExpression("^[0-9]{300,301}$").match(written).hasMatch(), qPrintable(written));
    QCOMPARE(readNumber(written), large);

    // 10,000 digits read as infinite, and arithmetic keeps it so: it writes as "0", never as "inf".
    const double huge = readNumber(QString(10000, u'9'));
    QVERIFY(qIsInf(huge));
    QCOMPARE(writeNumber(huge + 3), QStringLiteral("0"));
    QCOMPARE(writeNumber(huge - 3), QStringLiteral("0"));
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
