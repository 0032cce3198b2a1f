/*
 * Pins down the number texts with a decimal comma. FormatNumber rounds to a given count of
 * decimals, FormatPlain writes a value without a fixed count, and ParseNumber accepts only the
 * comma form. Each _data table feeds one row per case to the test of the same name.
 */
#include "core/Numbers.h"

#include <QTest>

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void formatNumber_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 of 2.5") << 3 << 2.5 << "2,500";
        QTest::newRow("1 of 2.04") << 1 << 2.04 << "2,0";
        QTest::newRow("1 of 2.56") << 1 << 2.56 << "2,6";
        // With 0 decimals 2.5 rounds half up to 3. A negative count rounds to that many places but
        // drops trailing zeros, so 2.5 stays 2,5 and 1.23456 becomes 1,235.
        QTest::newRow("0 of 2.5") << 0 << 2.5 << "3";
        QTest::newRow("-3 of 2.5") << -3 << 2.5 << "2,5";
        QTest::newRow("3 of 0") << 3 << 0.0 << "0,000";
        QTest::newRow("1 of 2.25") << 1 << 2.25 << "2,3";
        QTest::newRow("0 of 0.4999") << 0 << 0.4999 << "0";
        QTest::newRow("3 of 12") << 3 << 12.0 << "12,000";
        QTest::newRow("-3 of 1.23456") << -3 << 1.23456 << "1,235";
        QTest::newRow("negative cut toward zero") << 0 << -2.7 << "-2";
        QTest::newRow("large whole number") << 2 << 123456789.0 << "123456789,00";
        // with decimals, a value the general form writes with an exponent is written fixed
        QTest::newRow("5 of 0.00001") << 5 << 0.00001 << "0,00001";
        QTest::newRow("7 of 0.0000123456") << 7 << 0.0000123456 << "0,0000123";
        // Values of 1e16 and above keep the exponent form and get no padding zeros, whatever the
        // count of decimals.
        QTest::newRow("2 of 1e16 stays unpadded") << 2 << 1e16 << "1E16";
        QTest::newRow("3 of 3.5e300") << 3 << 3.5e300 << "3,5E300";
        QTest::newRow("0 of 1e16 keeps the exponent") << 0 << 1e16 << "1E16";
    }
    void formatNumber()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(int16_t(decimals), value), text);
        // Every text written with decimals must read back through ParseNumber.
        if (decimals > 0)
            QVERIFY(ParseNumber(text));
    }

    void roundsExtendedValuesHalfUp()
    {
        // The long double overloads round the extended value itself, so exactly half goes up and
        // just under half goes down.
        QCOMPARE(FormatNumber(2, 0.125L), QStringLiteral("0,13"));
        QCOMPARE(FormatNumber(2, 0.12499999L), QStringLiteral("0,12"));
        QCOMPARE(RoundDecimals(0, 2.4999L), 2.0L);
    }

    void formatPlain_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 100.0 << "100";
        QTest::newRow("fraction") << 1.0133 << "1,0133";
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0,333333333333333";
        // 0.000015 switches to an exponent while 0.0001 stays fixed, and negative zero prints
        // without a sign.
        QTest::newRow("small") << 0.000015 << "1,5E-5";
        QTest::newRow("ten-thousandth") << 0.0001 << "0,0001";
        QTest::newRow("sixteen integer digits") << 1e16 << "1E16";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void formatPlain()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatPlain(value), text);
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "2,5" << true << 2.5;
        QTest::newRow("sign") << "-1,25" << true << -1.25;
        QTest::newRow("exponent") << "1,5E-5" << true << 1.5e-5;
        // Blanks around the number and a comma without a leading digit are accepted. A point, a
        // thousands point, a lone sign, an exponent without digits and a value out of range are
        // rejected.
        QTest::newRow("blanks") << " 7 " << true << 7.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("two commas") << "2,5,1" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("point") << "2.5" << false << 0.0;
        QTest::newRow("thousands") << "1.000,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        QTest::newRow("overflow") << "1E99999" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const auto parsed = ParseNumber(text);
        QCOMPARE(parsed.has_value(), valid);
        // Only accepted rows have a value worth comparing.
        if (valid)
            QCOMPARE(double(*parsed), value);
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
