/*
 * Tests the saddle list on the sample saddles of the embedded reference database. It covers how a
 * range item is parsed into its bounds, which saddle numbers a range lists, and how one row is
 * formatted. It also checks that selecting the same range twice sends one statement, and that a
 * closed connection empties the list and shows a warning. The database is connected once for all
 * tests. init hides the warning line before each one.
 */
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Sattelliste/SattellisteCalculation.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The saddle list on the sample saddles of the embedded database.
class SattellisteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_database = ReferenceTestDatabase::create();
        m_database->connect(Fstuffn());
    }
    // Each test starts with the warning line hidden, so its isShown and text checks see only that
    // test's runs.
    void init() { ShowWarning(false); }

    void rangeBounds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("first") << u"10 - 30"_s << 10 << 30;
        QTest::newRow("three digits") << u"100 - 120"_s << 100 << 120;
        QTest::newRow("last") << u"600 - 850"_s << 600 << 850;
        // An empty selection yields no range. The -1 bounds only mark the row as one that must not
        // parse.
        QTest::newRow("nothing chosen") << QString() << -1 << -1;
    }
    void rangeBounds()
    {
        QFETCH(QString, item);
        QFETCH(int, from);
        QFETCH(int, to);
        const auto range = SaddleRange(item);
        // Parsing must succeed exactly for the rows with non-negative bounds.
        QCOMPARE(range.has_value(), from >= 0);
        if (range)
            QCOMPARE(*range, std::pair(from, to));
    }

    // both limits belong to the range; diameters outside 10 to 850 never show
    void listsTheSaddlesOfTheRange_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("10 - 30") << u"10 - 30"_s
                                 << QStringList{u"S002"_s, u"S003"_s, u"S004"_s, u"S005"_s, u"S006"_s, u"S007"_s, u"S047"_s};
        QTest::newRow("30 - 50") << u"30 - 50"_s
                                 << QStringList{u"S007"_s, u"S008"_s, u"S009"_s, u"S010"_s, u"S011"_s, u"S047"_s};
        QTest::newRow("600 - 850") << u"600 - 850"_s
                                   << QStringList{u"S042"_s, u"S043"_s, u"S044"_s, u"S045"_s};
    }
    void listsTheSaddlesOfTheRange()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, numbers);
        SattellisteCalculation list;
        list.fields().setText(u"auswahl"_s, item);
        // Uses the generic change entry point with the field name. showsNumbersAsTheProgramDoes
        // calls auswahlChange directly, and both paths must fill Liste1.
        list.ListChange(u"auswahl"_s);
        const FieldState &table = list.fields().state(list.fields().indexOf(u"Liste1"_s));
        QStringList shown;
        for (const QStringList &row : table.rows)
            shown << row.value(1);
        QCOMPARE(shown, numbers);
        // A successful listing leaves the warning line hidden.
        QVERIFY(!WarningLine::instance().isShown());
    }

    void showsNumbersAsTheProgramDoes()
    {
        SattellisteCalculation list;
        list.fields().setText(u"auswahl"_s, u"10 - 30"_s);
        list.auswahlChange();
        const FieldState &table = list.fields().state(list.fields().indexOf(u"Liste1"_s));
        QCOMPARE(table.columns, (QStringList{u"Maschine"_s, u"Sattelnummer"_s, u"ID"_s, u"Profil"_s, u"Stützstäbe"_s,
                                             u"Teilung"_s, u"Bemerkung"_s, u"Spaltweite"_s}));
        // Teilung 5,235988 rounded to two decimals, no remark, decimal comma
        QCOMPARE(table.rows.first(), (QStringList{u"WM 1"_s, u"S002"_s, u"10"_s, u"T 20"_s, u"6"_s, u"5,24"_s,
                                                  QString(), u"0,15"_s}));
    }

    void sameRangeTwiceAsksOnce()
    {
        SattellisteCalculation list;
        list.fields().setText(u"auswahl"_s, u"50 - 65"_s);
        // An unrelated query first, so the counted run starts after a different last statement.
        Fstuffn().SQLgetDataSet(u"user"_s);
        const qint64 before = m_database->statementCount();
        list.auswahlChange();
        list.auswahlChange();
        // Two changes with an unchanged range cost one statement: the second re-uses the result of
        // the first.
        QCOMPARE(m_database->statementCount() - before, 1);
    }

    void failedRequestShowsNoRows()
    {
        SattellisteCalculation list;
        list.fields().setText(u"auswahl"_s, u"10 - 30"_s);
        list.auswahlChange();
        // With the connection closed, the request for the next, different range fails.
        Fstuffn().close();
        list.fields().setText(u"auswahl"_s, u"30 - 50"_s);
        list.auswahlChange();
        QCOMPARE(WarningLine::instance().text(), u"SQL Fehler"_s);
        // The rows of the earlier 10 - 30 listing are not kept after the failure.
        QVERIFY(list.fields().state(list.fields().indexOf(u"Liste1"_s)).rows.isEmpty());
        // Reconnects so that tests run after this one find the database open again.
        m_database->connect(Fstuffn());
    }

private:
    std::unique_ptr<ReferenceTestDatabase> m_database;
};

QTEST_GUILESS_MAIN(SattellisteTest)
#include "tst_sattelliste.moc"
