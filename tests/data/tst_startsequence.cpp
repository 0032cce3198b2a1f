/*
 * Tests the start sequence of TFormMain, which begins when the window is shown and ends with
 * startSequenceFinished. A reachable database must yield the current user's rights and the profile
 * and material name lists. An unreachable one must still let the window start, with empty lists
 * and an SQL warning.
 */
#include "ReferenceTestDatabase.h"

#include "core/FieldChecks.h"
#include "core/Platform.h"
#include "app/TFormMain.h"
#include "core/Warning.h"
#include "data/TFstuffn.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The start sequence of the main window reads the role and the name lists.
class TestStartSequence : public QObject
{
    Q_OBJECT

private slots:
    void readsRoleAndNames();
    void failingDatabaseStillStarts();

private:
    void start(TFormMain &window);
};

void TestStartSequence::start(TFormMain &window)
{
    // The spy exists before show(), so a signal emitted while showing is still counted; the wait
    // allows at most ten seconds.
    QSignalSpy started(&window, &TFormMain::startSequenceFinished);
    window.show();
    QVERIFY(started.wait(10000));
}

void TestStartSequence::readsRoleAndNames()
{
    const auto database = ReferenceTestDatabase::create();
    database->execute(u"INSERT INTO `user` (Name, rights) VALUES (?, 'dev')"_s, {CurrentUserName()});
    database->connect(Fstuffn());

    TFormMain window;
    start(window);
    // The row is removed once the rights have been read, leaving the shared reference database as
    // it was.
    database->execute(u"DELETE FROM `user` WHERE Name = ?"_s, {CurrentUserName()});

    QCOMPARE(Fstuffn().UserRights(), u"dev"_s);
    QCOMPARE(ReferenceNames().profiles.size(), 25);
    QVERIFY(ReferenceNames().profiles.contains(u"V 15"_s));
    QCOMPARE(ReferenceNames().materials.size(), 13);
    QVERIFY(ReferenceNames().materials.contains(u"1.4571"_s));
    QVERIFY(!WarningLine::instance().isShown());
}

void TestStartSequence::failingDatabaseStillStarts()
{
    // A path that cannot exist makes every query on the shared access object fail.
    Fstuffn().openSqlite(u"/nonexistent/spaltrix.sqlite"_s);

    TFormMain window;
    start(window);

    QCOMPARE(Fstuffn().UserRights(), QString());
    QVERIFY(ReferenceNames().profiles.isEmpty());
    QVERIFY(ReferenceNames().materials.isEmpty());
    QCOMPARE(WarningLine::instance().text(), Messages::SqlError);
    QVERIFY(window.moduleButton(u"BtnMechanik"_s)->isEnabled());
}

QTEST_MAIN(TestStartSequence)
#include "tst_startsequence.moc"
