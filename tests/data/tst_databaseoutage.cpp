/*
 * Runs the built calculator in its line-by-line JSON mode against the MariaDB test server and
 * checks its answer when the server goes away between two requests. The test builds a private
 * program folder holding spaltrix.ini and a private home holding the TLS files, so the child
 * process finds the server without reading the user's own setup. The first answer comes while the
 * server runs. The server is then stopped, and the second answer must name the SQL error and carry
 * a warning. A scope guard restarts the server however the test function ends, and the process
 * must then exit with code 1.
 */
#include "data/ReferenceTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// spaltrix-calc --jsonl on the shared server that stops in the middle of a
// batch: the answers name the database failure, so that a script tells an
// outage from bad input.
class TestDatabaseOutage : public QObject
{
    Q_OBJECT

private slots:
    void outageInTheMiddleOfABatchIsNamed();
};

namespace {
// The two requests differ in every field, including the profile names, so the second asks for
// other rows than the first.
const QByteArray FirstRequest =
    R"({"frame":"FrameHydraulik","fields":{"O_Profil":"V 12","S_Profil":"R 30","Anzahl":"33","Volumenstrom":"4881,5",)"
    R"("Dichte":"539","ADklein":"1148,8","ADgroß":"1217,3","Laenge":"4007","Spaltweite":"2,35"}})"
    "\n";
const QByteArray SecondRequest =
    R"({"frame":"FrameHydraulik","fields":{"O_Profil":"V 45","S_Profil":"T 20","Anzahl":"129","Volumenstrom":"616",)"
    R"("Dichte":"819,827","ADklein":"1725","ADgroß":"1940","Laenge":"4169","Spaltweite":"1,54"}})"
    "\n";

// Writes one request line and waits for a whole answer line, giving up after 60 s without new
// output. The empty object returned then fails both callers' checks on "ok".
QJsonObject answer(QProcess &process, const QByteArray &request)
{
    process.write(request);
    while (!process.canReadLine())
        if (!process.waitForReadyRead(60000))
            return {};
    return QJsonDocument::fromJson(process.readLine()).object();
}
}

void TestDatabaseOutage::outageInTheMiddleOfABatchIsNamed()
{
    const std::unique_ptr<ReferenceTestDatabase> database = ReferenceTestDatabase::create();
    if (!database->isServer())
        QSKIP("needs the MariaDB test server (SPALTRIX_TEST_MARIADB)");
    const DatabaseServer server = database->server();

    // the program takes the server from spaltrix.ini beside it, the TLS
    // files from the per-user folder
    const QTemporaryDir program;
    const QTemporaryDir home;
    const QString calc = program.filePath(u"spaltrix-calc"_s);
    // The built binary is copied so that spaltrix.ini can sit beside the copy in the temporary
    // folder.
    QVERIFY(QFile::copy(QStringLiteral(SPALTRIX_CALC), calc));
    QFile settings(program.filePath(u"spaltrix.ini"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(u"[Datenbank]\nServer=%1\nPort=%2\n"_s.arg(server.host).arg(server.port).toUtf8());
    settings.close();
    const QString appFolder = home.filePath(u"Spaltrix/"_s);
    QVERIFY(QDir().mkpath(appFolder));
    QVERIFY(QFile::copy(server.sslKey, appFolder + u"SSLkey"_s));
    QVERIFY(QFile::copy(server.sslCert, appFolder + u"SSLcert"_s));
    QVERIFY(QFile::copy(server.sslCa, appFolder + u"SSLca"_s));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_DATA_HOME both point at the private home, so the per-user lookup lands on the
    // Spaltrix folder filled above.
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.path());
    // The password reaches the program through the environment; the ini file carries only server
    // and port.
    environment.insert(u"SPALTRIX_DB_PASSWORD"_s, server.password);
    process.setProcessEnvironment(environment);
    process.start(calc, {u"--jsonl"_s});

    const QJsonObject before = answer(process, FirstRequest);
    QCOMPARE(before.value(u"ok"_s).toBool(), true);
    QVERIFY(!before.contains(u"error"_s));

    database->stopServer();
    // Restarts the server even when a check below fails and returns early, so later tests find it
    // running.
    const auto restart = qScopeGuard([&] { database->startServer(); });
    const QJsonObject during = answer(process, SecondRequest);
    // The default of true means a reply without an "ok" key counts as success and fails this
    // check.
    QCOMPARE(during.value(u"ok"_s).toBool(true), false);
    QCOMPARE(during.value(u"error"_s).toString(), u"SQL Fehler"_s);
    QVERIFY(!during.value(u"warning"_s).toString().isEmpty());

    // Closing stdin ends the batch; the process is then expected to exit on its own with code 1.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestDatabaseOutage)
#include "tst_databaseoutage.moc"
