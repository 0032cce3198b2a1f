/*
 * Counts the SQL statements that one press of the calculate button sends to the reference
 * database, for each module and input set. The database is connected once. Each data row then
 * builds a fresh Mechanik or Hydraulik frame and fills its fields. It routes dialogs to an
 * answering stub and sends one unrelated query so the counter starts after a different statement.
 * It then compares how far the counter grows over the click with the row's expected number. The
 * warning line afterwards tells whether the calculation completed.
 */
#include "core/Dialogs.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"
#include "modules/Hydraulik/TFrameHydraulik.h"
#include "modules/Mechanik/TFrameMechanik.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// A calculation asks the reference database once per distinct profile or
// material row: consecutive reads of one row re-use the open result. Runs
// on the embedded database and, with SPALTRIX_TEST_MARIADB, on the server.
class ModuleRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requests_data();
    void requests();

private:
    // Created and connected in initTestCase and kept for the whole run. Its statement counter is
    // what every row measures.
    std::unique_ptr<ReferenceTestDatabase> m_database;
    // Receives the dialogs a calculation raises. Each row installs it through a ScopedDialogs
    // guard, so no modal dialog blocks the click.
    AnsweringDialogs m_dialogs;
};

void ModuleRequestsTest::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    // The backend's name goes to the log, so a count mismatch can be traced to the embedded
    // database or the server.
    qInfo("reference database: %s", qPrintable(m_database->name()));
    m_database->connect(Fstuffn());
}

void ModuleRequestsTest::requests_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("completes");
    // The expected growth of the statement counter from a single click, not a running total.
    QTest::addColumn<int>("statements");

    // Inputs shared by all Mechanik rows. The rows vary only profiles, materials and temperature.
    // Numbers use the decimal comma the fields expect.
    const QStringList basket = {u"nASS=40"_s, u"nASR=3"_s, u"nBSR=10"_s, u"nAD1=300"_s, u"nAD2=310"_s,
                                u"nLaenge=1000"_s, u"nSW=0,2"_s, u"nDruck=5"_s};
    // Two distinct profiles and two distinct materials: one statement per distinct row, four in
    // all.
    QTest::newRow("Mechanik: two profiles, two materials")
        << u"FrameMechanik"_s
        << basket + QStringList{u"nOProfil=V 25"_s, u"nSProfil=V 30"_s, u"nOWerkstoff=1.4301"_s, u"nSWerkstoff=1.4571"_s, u"nTemp=20"_s}
        << true << 4;
    // The same profile on both sides, so its second read re-uses the open result: 4 becomes 3.
    QTest::newRow("Mechanik: one profile, two materials")
        << u"FrameMechanik"_s
        << basket + QStringList{u"nOProfil=V 30"_s, u"nSProfil=V 30"_s, u"nOWerkstoff=1.4301"_s, u"nSWerkstoff=1.4571"_s, u"nTemp=20"_s}
        << true << 3;
    QTest::newRow("Mechanik: two profiles, one material")
        << u"FrameMechanik"_s
        << basket + QStringList{u"nOProfil=V 25"_s, u"nSProfil=V 30"_s, u"nOWerkstoff=1.4571"_s, u"nSWerkstoff=1.4571"_s, u"nTemp=20"_s}
        << true << 3;
    // The first row's inputs at 600 °C. The run fails, so the warning is shown, and three
    // statements are counted instead of four.
    QTest::newRow("Mechanik: no yield strength above 550 °C")
        << u"FrameMechanik"_s
        << basket + QStringList{u"nOProfil=V 25"_s, u"nSProfil=V 30"_s, u"nOWerkstoff=1.4301"_s, u"nSWerkstoff=1.4571"_s, u"nTemp=600"_s}
        << false << 3;

    // Hydraulik names its fields differently and reads no materials, so only the profiles add
    // statements.
    const QStringList screen = {u"Anzahl=40"_s, u"Volumenstrom=1200"_s, u"Dichte=1000"_s, u"ADklein=300"_s,
                                u"ADgroß=310"_s, u"Laenge=1000"_s, u"Spaltweite=0,2"_s, u"IDRohr=150"_s};
    QTest::newRow("Hydraulik: two profiles")
        << u"FrameHydraulik"_s << screen + QStringList{u"O_Profil=V 25"_s, u"S_Profil=V 30"_s} << true << 2;
    // Both profiles equal: one statement instead of the two in the row above.
    QTest::newRow("Hydraulik: one profile")
        << u"FrameHydraulik"_s << screen + QStringList{u"O_Profil=V 30"_s, u"S_Profil=V 30"_s} << true << 1;
}

void ModuleRequestsTest::requests()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, fields);
    QFETCH(bool, completes);
    QFETCH(int, statements);
    // Held as the common base, so both frames go through the same setText and findChild calls
    // below.
    std::unique_ptr<ModuleFrame> module;
    if (frame == u"FrameMechanik"_s)
        module = std::make_unique<TFrameMechanik>();
    else
        module = std::make_unique<TFrameHydraulik>();
    // as a calculation file sets them
    for (const QString &field : std::as_const(fields))
        module->setText(field.section(u'=', 0, 0), field.section(u'=', 1));
    ScopedDialogs dialogs(&m_dialogs);
    // Hides any warning left from an earlier row, so the isShown check at the end reflects only
    // this click.
    ShowWarning(false);

    Fstuffn().SQLgetDataSet(u"user"_s); // a different last statement to start from
    // Read after the unrelated query and just before the click. Statements from filling fields or
    // from earlier rows never enter the difference.
    const qint64 before = m_database->statementCount();
    // Counts are compared right after this call, so the calculation has to finish while the click
    // is handled.
    QTest::mouseClick(module->findChild<QPushButton *>(u"BtnBerechnen"_s), Qt::LeftButton);

    QCOMPARE(m_database->statementCount() - before, statements);
    // The warning must be shown exactly when the row expects the calculation not to complete.
    QCOMPARE(WarningLine::instance().isShown(), !completes);
}

QTEST_MAIN(ModuleRequestsTest)
#include "tst_modulerequests.moc"
