/*
 * Runs the program's reference-data access object against whichever database
 * ReferenceTestDatabase::create() picks. One shared access object is connected once in
 * initTestCase and used by every test, and init clears the warning line before each one. Most
 * tests read through the access object and check both the returned text and whether a warning
 * appeared. Tests that need extra rows add them through the test's own connection and delete them
 * before comparing, so later tests see the original data. Server-only tests, skipped on SQLite,
 * stop and restart the server or connect with changed TLS settings.
 */
#include "ReferenceTestDatabase.h"

#include "core/CalculationFailed.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/Warning.h"
#include "data/TFstuffn.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The reference database access on the embedded SQLite database, and with
// SPALTRIX_TEST_MARIADB on a MariaDB server over TLS.
class TestReferenceDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void reuse_data();
    void reuse();
    void values_data();
    void values();
    void missingKey();
    void literalKeys_data();
    void literalKeys();
    void failures_data();
    void failures();
    void saddleRange_data();
    void saddleRange();
    void lists();
    void listLimit();
    void userRights_data();
    void userRights();
    void serverStoppedAndBack();
    void refusedConnections_data();
    void refusedConnections();
    void serverWithAClientCertificateRefused();

private:
    void perform(const QString &read);
    bool warned() const { return WarningLine::instance().isShown(); }

    std::unique_ptr<ReferenceTestDatabase> m_database;
    TFstuffn m_access;
};

void TestReferenceDatabase::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    qInfo("reference database: %s", qPrintable(m_database->name()));
    m_database->connect(m_access);
}

void TestReferenceDatabase::init()
{
    ShowWarning(false);
}

// A read in short form: "P:profile:column", "M:material:column",
// "H:size:stage:column", "L:table:column", "S:from:to", "D:table",
// "X:column" (a profile column that does not exist).
void TestReferenceDatabase::perform(const QString &read)
{
    // Fields are split on ':', so a key that itself holds a colon cannot be written in this short
    // form.
    const QStringList p = read.split(u':');
    const QString kind = p.at(0);
    if (kind == u"P")
        m_access.SQLgetString(u"profile"_s, p.at(2), u"Profil"_s, p.at(1));
    else if (kind == u"M")
        m_access.SQLgetString(u"werkstoffe"_s, p.at(2), u"Werkstoff"_s, p.at(1));
    else if (kind == u"H")
        m_access.SQLgetString(u"harzfaenger"_s, p.at(3), {u"Rohrgröße"_s, u"Druckstufe"_s}, {p.at(1), p.at(2)});
    else if (kind == u"L")
        m_access.SQLgetList(p.at(1), p.at(2));
    else if (kind == u"S")
        m_access.SQLgetSattel(p.at(1).toInt(), p.at(2).toInt());
    else if (kind == u"D")
        m_access.SQLgetDataSet(p.at(1));
    else if (kind == u"X")
        m_access.SQLgetString(u"profile"_s, p.at(1), u"Profil"_s, u"V 15"_s);
    else
        QFAIL(qPrintable(read));
}

// Each row lists reads and the number of statements the database must run for them. Consecutive
// reads of the same row, list, saddle range or table cost one statement. For example, "profile,
// material, same profile" costs 3, because the material read in between means the third read is
// not served again.
void TestReferenceDatabase::reuse_data()
{
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<int>("statements");

    QTest::newRow("Breite then Höhe of one profile") << QStringList{u"P:V 15:Breite"_s, u"P:V 15:Höhe"_s} << 1;
    QTest::newRow("profile, material, same profile")
        << QStringList{u"P:V 15:Breite"_s, u"M:1.4301:Dichte"_s, u"P:V 15:Höhe"_s} << 3;
    QTest::newRow("two profiles") << QStringList{u"P:V 15:Breite"_s, u"P:V 25:Breite"_s} << 2;
    QTest::newRow("resin trap, two columns")
        << QStringList{u"H:DN 100:PN 16:Filter_AD"_s, u"H:DN 100:PN 16:Filter_Konstruktion"_s} << 1;
    QTest::newRow("resin trap, other stage")
        << QStringList{u"H:DN 100:PN 16:Filter_AD"_s, u"H:DN 100:PN 40:Filter_AD"_s} << 2;
    QTest::newRow("same list twice") << QStringList{u"L:profile:Profil"_s, u"L:profile:Profil"_s} << 1;
    QTest::newRow("same saddle range twice") << QStringList{u"S:10:30"_s, u"S:10:30"_s} << 1;
    // The ranges share the bound 30 but still cost one statement each, so only identical ranges
    // are served again.
    QTest::newRow("neighbouring saddle ranges") << QStringList{u"S:10:30"_s, u"S:30:50"_s} << 2;
    QTest::newRow("same table twice") << QStringList{u"D:profile"_s, u"D:profile"_s} << 1;
    // A whole-table read does not serve a later single value from that table.
    QTest::newRow("table, then a single value") << QStringList{u"D:profile"_s, u"P:V 15:Breite"_s} << 2;
    // Three reads cost 2 here, one fewer than three separate reads.
    QTest::newRow("a rejected read in between")
        << QStringList{u"P:V 15:Breite"_s, u"X:Gewicht"_s, u"P:V 15:Breite"_s} << 2;
}

void TestReferenceDatabase::reuse()
{
    QFETCH(QStringList, reads);
    QFETCH(int, statements);

    m_access.SQLgetDataSet(u"user"_s); // a different last statement to start from
    // The counter is read as a difference, because earlier tests and the priming read above have
    // already raised it.
    const qint64 before = m_database->statementCount();
    for (const QString &read : std::as_const(reads))
        perform(read);
    QCOMPARE(m_database->statementCount() - before, statements);
}

// The expected text is in the program's output form: a decimal comma, whole numbers without a
// fraction, and an empty string where the column holds no value.
void TestReferenceDatabase::values_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("keyColumns");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");

    const QStringList trap{u"Rohrgröße"_s, u"Druckstufe"_s};
    QTest::newRow("decimal comma") << u"profile"_s << u"Breite"_s << QStringList{u"Profil"_s}
                                   << QStringList{u"V 15"_s} << u"1,5"_s;
    QTest::newRow("umlaut column") << u"profile"_s << u"Höhe"_s << QStringList{u"Profil"_s}
                                   << QStringList{u"V 15"_s} << u"2,5"_s;
    QTest::newRow("whole number") << u"werkstoffe"_s << u"Dichte"_s << QStringList{u"Werkstoff"_s}
                                  << QStringList{u"1.4571"_s} << u"8000"_s;
    QTest::newRow("no value") << u"werkstoffe"_s << u"Dehngrenze500"_s << QStringList{u"Werkstoff"_s}
                              << QStringList{u"1.4462"_s} << QString();
    QTest::newRow("two keys, text") << u"harzfaenger"_s << u"Filter_Konstruktion"_s << trap
                                    << QStringList{u"DN 100"_s, u"PN 16"_s} << u"V15/T30x16"_s;
    QTest::newRow("two keys, integer") << u"harzfaenger"_s << u"Bohrungen_Anzahl"_s << trap
                                       << QStringList{u"DN 100"_s, u"PN 40"_s} << u"8"_s;
    QTest::newRow("two keys, number") << u"harzfaenger"_s << u"Rohr_AD"_s << trap
                                      << QStringList{u"DN 100"_s, u"PN 40"_s} << u"114,3"_s;
}

void TestReferenceDatabase::values()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QStringList, keyColumns);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    QCOMPARE(m_access.SQLgetString(table, column, keyColumns, keys), text);
    QVERIFY(!warned());
    // Rows whose text ParseNumber rejects skip the float check. For the others, the float read
    // must equal the parsed text.
    if (const std::optional<long double> number = ParseNumber(text))
        QCOMPARE(m_access.SQLgetFloat(table, column, keyColumns, keys), *number);
}

// A key with no row reads as an empty string, while the float read throws CalculationFailed.
// Neither case counts as a database error, so no warning appears.
void TestReferenceDatabase::missingKey()
{
    QCOMPARE(m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 99"_s), QString());
    QVERIFY_THROWS_EXCEPTION(CalculationFailed,
                             m_access.SQLgetFloat(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 99"_s));
    QVERIFY(!warned());
}

// Keys holding quotes, backslashes and the LIKE wildcards % and _, which must match only a row
// stored with that exact text.
void TestReferenceDatabase::literalKeys_data()
{
    QTest::addColumn<QString>("profile");
    QTest::newRow("quotation mark") << u"V 1'5"_s;
    QTest::newRow("double quotation mark") << u"V \"15\""_s;
    QTest::newRow("backslash") << u"V 15\\"_s;
    QTest::newRow("backslash and quote") << u"V \\'15"_s;
    QTest::newRow("wildcards") << u"V %_15"_s;
}

// Stores a row with a bound key and reads it back through the access object. The second read
// appends a quoted OR clause to the key and must find no row, so the whole string is matched as
// one literal key.
void TestReferenceDatabase::literalKeys()
{
    QFETCH(QString, profile);

    m_database->execute(u"INSERT INTO profile (Profil, Breite) VALUES (?, 7.25)"_s, {profile});
    const long double width = m_access.SQLgetFloat(u"profile"_s, u"Breite"_s, u"Profil"_s, profile);
    const QString elsewhere = m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s,
                                                    profile + u"' OR '1'='1"_s);
    // The row is deleted before the comparisons, so a failing check does not leave it behind for
    // later tests.
    m_database->execute(u"DELETE FROM profile WHERE Profil = ?"_s, {profile});

    // 7.25 is 29/4 and is exact in binary, so an exact compare with a long double works.
    QCOMPARE(width, 7.25L);
    QCOMPARE(elsewhere, QString());
    QVERIFY(!warned());
}

// Each row names a wrong table, column or key column, an identifier holding a backquote, or fewer
// values than key columns. Each must end in an SQL error.
void TestReferenceDatabase::failures_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("keyColumns");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("unknown table") << u"profiles"_s << u"Breite"_s << QStringList{u"Profil"_s}
                                   << QStringList{u"V 15"_s};
    QTest::newRow("unknown column") << u"profile"_s << u"Gewicht"_s << QStringList{u"Profil"_s}
                                    << QStringList{u"V 15"_s};
    QTest::newRow("unknown key column") << u"profile"_s << u"Breite"_s << QStringList{u"Name"_s}
                                        << QStringList{u"V 15"_s};
    QTest::newRow("identifier with a quote") << u"profile"_s << u"Breite` FROM user --"_s
                                             << QStringList{u"Profil"_s} << QStringList{u"V 15"_s};
    QTest::newRow("fewer values than keys") << u"harzfaenger"_s << u"Filter_AD"_s
                                            << QStringList{u"Rohrgröße"_s, u"Druckstufe"_s}
                                            << QStringList{u"DN 100"_s};
}

void TestReferenceDatabase::failures()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QStringList, keyColumns);
    QFETCH(QStringList, keys);

    // The single-value read must return empty and show Messages::SqlError; the list read below
    // must fail the same way.
    QCOMPARE(m_access.SQLgetString(table, column, keyColumns, keys), QString());
    QVERIFY(warned());
    QCOMPARE(WarningLine::instance().text(), Messages::SqlError);

    // The warning flag is cleared between steps, so each check sees only the read just before it.
    ShowWarning(false);
    QVERIFY(m_access.SQLgetList(table, column, keyColumns, keys).isEmpty());
    QVERIFY(warned());

    // The next good statement works on the re-opened connection.
    ShowWarning(false);
    QCOMPARE(m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 15"_s), u"1,5"_s);
    QVERIFY(!warned());
}

// The expected inner diameters are sorted ascending. Both bounds are included: 10 and 30 appear
// for "10 - 30", and 30 appears twice because two saddles share that diameter.
void TestReferenceDatabase::saddleRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<double>>("diameters");

    QTest::newRow("10 - 30") << 10 << 30 << QList<double>{10, 12, 16, 20, 25, 30, 30};
    QTest::newRow("30 - 50") << 30 << 50 << QList<double>{30, 30, 34, 40, 45, 50};
    QTest::newRow("600 - 850") << 600 << 850 << QList<double>{600, 700, 800, 850};
    // A range below 10 still returns the saddle at 8, while 851 to 899 returns none.
    QTest::newRow("nothing below 10") << 0 << 9 << QList<double>{8};
    QTest::newRow("empty range") << 851 << 899 << QList<double>{};
}

void TestReferenceDatabase::saddleRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<double>, diameters);

    const ReferenceDataSet saddles = m_access.SQLgetSattel(from, to);
    QVERIFY(!warned());
    QCOMPARE(saddles.columns(),
             (QStringList{u"Maschine"_s, u"Sattelnummer"_s, u"Innendurchmesser"_s, u"Profil"_s,
                          u"Stützstäbe"_s, u"Teilung"_s, u"Bemerkung"_s, u"Spaltweite"_s}));
    QList<double> found;
    for (int row = 0; row < saddles.rowCount(); ++row) {
        found << saddles.value(row, 2).toDouble();
        const double pitch = saddles.value(row, 5).toDouble();
        // The pitch in column 5 must already be rounded to two decimals. For example, 12.5 passes
        // as round(1250)/100, while 12.347 would be compared with 12.35 and fail.
        QCOMPARE(pitch, std::round(pitch * 100) / 100);
    }
    // The order of rows is not checked, so the diameters are sorted first.
    std::sort(found.begin(), found.end());
    QCOMPARE(found, diameters);
}

void TestReferenceDatabase::lists()
{
    const QStringList profiles = m_access.SQLgetList(u"profile"_s, u"Profil"_s);
    // The reference data holds 25 profiles, and this list of them is not cut short.
    QCOMPARE(profiles.size(), 25);
    QVERIFY(profiles.contains(u"V 15"_s) && profiles.contains(u"T 30"_s));

    const QStringList sizes = m_access.SQLgetList(u"harzfaenger"_s, u"Rohrgröße"_s);
    QCOMPARE(sizes.size(), 6); // distinct: each size has two pressure stages

    // With one key column, the list holds the distinct values that match that key.
    QCOMPARE(m_access.SQLgetList(u"harzfaenger"_s, u"Druckstufe"_s, u"Rohrgröße"_s, u"DN 50"_s),
             (QStringList{u"PN 16"_s, u"PN 40"_s}));
    QCOMPARE(m_access.SQLgetList(u"harzfaenger"_s, u"Flansch_AD"_s, {u"Rohrgröße"_s, u"Druckstufe"_s},
                                 {u"DN 150"_s, u"PN 40"_s}),
             QStringList{u"300"_s});
    QVERIFY(!warned());
}

// Adds 510 rows named "Z 000" to "Z 509", zero-padded to three digits, which brings the profile
// table to 25 + 510 = 535 rows. A list stops at 500 entries, while a data set returns every row.
// The rows are deleted before the comparisons.
void TestReferenceDatabase::listLimit()
{
    QStringList rows;
    for (int i = 0; i < 510; ++i)
        rows << u"('Z %1', 1)"_s.arg(i, 3, 10, QLatin1Char('0'));
    m_database->execute(u"INSERT INTO profile (Profil, Breite) VALUES "_s + rows.join(u", "_s));
    const QStringList profiles = m_access.SQLgetList(u"profile"_s, u"Profil"_s);
    const ReferenceDataSet table = m_access.SQLgetDataSet(u"profile"_s);
    m_database->execute(u"DELETE FROM profile WHERE Profil LIKE 'Z %'"_s);

    QCOMPARE(profiles.size(), 500);
    QCOMPARE(table.rowCount(), 535); // a table shows every row
}

// Rights come back as stored, with their case kept. "empty" stores an empty string and "no row"
// stores nothing, and both read as an empty string.
void TestReferenceDatabase::userRights_data()
{
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<QString>("rights");

    QTest::newRow("dev") << true << u"dev"_s;
    QTest::newRow("admin") << true << u"admin"_s;
    QTest::newRow("Admin") << true << u"Admin"_s;
    QTest::newRow("empty") << true << QString();
    QTest::newRow("no row") << false << QString();
}

void TestReferenceDatabase::userRights()
{
    QFETCH(bool, hasRow);
    QFETCH(QString, rights);

    if (hasRow)
        m_database->execute(u"INSERT INTO `user` (Name, rights) VALUES (?, ?)"_s, {CurrentUserName(), rights});
    // A fresh access object: UserRights() stays empty after connecting until readUserRights()
    // runs.
    TFstuffn access;
    m_database->connect(access);
    QCOMPARE(access.UserRights(), QString());
    access.readUserRights();
    // The row is deleted before the comparisons, so the next data row starts without it.
    m_database->execute(u"DELETE FROM `user` WHERE Name = ?"_s, {CurrentUserName()});

    QCOMPARE(access.UserRights(), rights);
    QVERIFY(!warned());
}

// Reads V 25 first and V 30 after the stop, so the read after the stop needs a different row from
// the server. While the server is down, both the single read and the list fail with a warning.
// After the restart, the same access object reads again without the test connecting it anew.
void TestReferenceDatabase::serverStoppedAndBack()
{
    if (!m_database->isServer())
        QSKIP("needs a server process");

    QCOMPARE(m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 25"_s), u"2,5"_s);
    m_database->stopServer();
    QCOMPARE(m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 30"_s), QString());
    QVERIFY(warned());
    QVERIFY(m_access.SQLgetList(u"profile"_s, u"Profil"_s).isEmpty());

    m_database->startServer();
    ShowWarning(false);
    QCOMPARE(m_access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 30"_s), u"3"_s);
    QVERIFY(!warned());
}

void TestReferenceDatabase::refusedConnections_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("no client certificate") << u"no client certificate"_s;
    QTest::newRow("server not signed by the authority") << u"other authority"_s;
    QTest::newRow("wrong password") << u"wrong password"_s;
}

// Each row changes one setting of a working server description: it drops the client key and
// certificate, swaps in other-ca-cert.pem as the authority, or changes the password. The first
// read on that connection must fail with a warning.
void TestReferenceDatabase::refusedConnections()
{
    if (!m_database->isServer())
        QSKIP("needs a server");
    QFETCH(QString, change);

    DatabaseServer server = m_database->server();
    if (change == u"no client certificate") {
        server.sslKey.clear();
        server.sslCert.clear();
    } else if (change == u"other authority") {
        server.sslCa = m_database->certificateFolder() + u"other-ca-cert.pem"_s;
    } else {
        server.password = u"not the password"_s;
    }
    TFstuffn access;
    access.openServer(server);
    QCOMPARE(access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 15"_s), QString());
    QVERIFY(warned());
}

// Every installation holds a client certificate of the same authority; a
// server showing one must not be trusted.
void TestReferenceDatabase::serverWithAClientCertificateRefused()
{
    if (!m_database->isServer())
        QSKIP("needs a server");

    // Restarts the server with client-cert.pem as its certificate. The result is kept before the
    // normal certificate is restored, so the restart happens before any check can fail, and later
    // tests get the usual server.
    m_database->stopServer();
    m_database->startServer(u"client"_s);
    TFstuffn access;
    m_database->connect(access);
    const QString width = access.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 15"_s);
    const bool refused = warned();
    m_database->stopServer();
    m_database->startServer();

    QCOMPARE(width, QString());
    QVERIFY(refused);
}

QTEST_MAIN(TestReferenceDatabase)
#include "tst_referencedatabase.moc"
