/*
 * Checks the report variable list. SetVariable stores a name, a verdict colour and a value in a
 * ReportList of fixed size, and ReportWriter fills the list kept under a module name. Names match
 * with letter case counting, a known name is updated where it sits, and a new name takes the first
 * empty slot until none is left.
 */
#include "reports/ReportVariables.h"

#include <QTest>

class TestReportVariables : public QObject
{
    Q_OBJECT
private slots:
    void newNamesTakeTheFirstFreeEntry()
    {
        ReportList list(3);
        QVERIFY(SetVariable(list, 2, QStringLiteral("%a%"), 0, QStringLiteral("1")));
        QVERIFY(SetVariable(list, 2, QStringLiteral("%b%"), Verdict::Passed, QStringLiteral("2")));
        QCOMPARE(list[0].VarName, QStringLiteral("%a%"));
        QCOMPARE(list[1].VarName, QStringLiteral("%b%"));
        QCOMPARE(list[1].VarColor, Verdict::Passed);
        QVERIFY(list[2].VarName.isEmpty());
    }

    void knownNamesChangeInPlace()
    {
        ReportList list(3);
        SetVariable(list, 2, QStringLiteral("%a%"), 0, QStringLiteral("1"));
        SetVariable(list, 2, QStringLiteral("%b%"), 0, QStringLiteral("2"));
        QVERIFY(SetVariable(list, 2, QStringLiteral("%a%"), Verdict::Failed, QStringLiteral("9")));
        QCOMPARE(list[0].VarValue, QStringLiteral("9"));
        QCOMPARE(list[0].VarColor, Verdict::Failed);
        QCOMPARE(list[1].VarValue, QStringLiteral("2"));
        // letter case counts
        QVERIFY(SetVariable(list, 2, QStringLiteral("%A%"), 0, QStringLiteral("x")));
        QCOMPARE(list[2].VarName, QStringLiteral("%A%"));
    }

    void aFullListRefusesNewNames()
    {
        // With a single slot, a second name is refused. SetVariable returns false, the list keeps
        // size 1 and the first value is untouched.
        ReportList list(1);
        SetVariable(list, 0, QStringLiteral("%a%"), 0, QStringLiteral("1"));
        QVERIFY(!SetVariable(list, 0, QStringLiteral("%b%"), 0, QStringLiteral("2")));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].VarValue, QStringLiteral("1"));
    }

    void settingTheLengthKeepsEarlierValues()
    {
        {
            ReportWriter first(QStringLiteral("Volumenstrom"), 15);
            first.set(QStringLiteral("%vp%"), QStringLiteral("100,000"));
            first.set(QStringLiteral("%pp%"), QStringLiteral("1,000"));
        }
        // A second writer for the same module and length keeps the first writer's values and
        // changes only the name it sets.
        ReportWriter second(QStringLiteral("Volumenstrom"), 15);
        second.set(QStringLiteral("%pp%"), QStringLiteral("2,000"));
        // ReportVariables returns the list kept for the module, so it shows what both writers
        // left.
        const ReportList &list = ReportVariables(QStringLiteral("Volumenstrom"));
        QCOMPARE(list.size(), 15);
        QCOMPARE(list[0].VarValue, QStringLiteral("100,000"));
        QCOMPARE(list[1].VarValue, QStringLiteral("2,000"));
    }
};

QTEST_APPLESS_MAIN(TestReportVariables)
#include "tst_reportvariables.moc"
