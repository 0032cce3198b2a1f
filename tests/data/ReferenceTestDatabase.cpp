/*
 * Supplies the database a test runs against, picked at run time: a private, owner-writable copy of
 * the built SQLite file, or a MariaDB test server described by an INI file. Both variants keep an
 * admin connection named "test-admin". The test inserts and deletes rows through it, apart from
 * the program's own connection. Statements are counted in different ways. The SQLite variant puts
 * a trace callback on the program's connection that raises a counter it owns. The MariaDB variant
 * reads the server's global prepared-statement counter over the admin connection. Both variants
 * register the same connection name, so two live instances would share it.
 */
#include "ReferenceTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Prepares the statement, binds the values to its ? placeholders in list order and runs it. A
// failed prepare or exec ends the whole test process through qFatal, so callers only ever get back
// a query that ran. An empty values list runs the statement without bindings, as the literal
// multi-row INSERT in listLimit does.
QSqlQuery run(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    if (!query.prepare(statement))
        qFatal("cannot prepare %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("cannot run %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return query;
}

// A copy of the built database; statements are counted by SQLite's own
// trace hook on the program's connection.
class SqliteTestDatabase : public ReferenceTestDatabase
{
public:
    // Copies the built file into the temporary folder, so rows the tests add or delete change only
    // the copy, which goes away with m_folder.
    SqliteTestDatabase()
    {
        const QString built = qEnvironmentVariable("SPALTRIX_BINARY_DIR") + u"/data/spaltrix.sqlite"_s;
        m_file = m_folder.filePath(u"spaltrix.sqlite"_s);
        if (!QFile::copy(built, m_file))
            qFatal("cannot copy %s", qPrintable(built));
        // Makes the copy readable and writable for the owner, whatever permissions it came with,
        // so both connections can write to it.
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        // The admin connection opens the same copied file that the program will open later in
        // connect().
        m_admin = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-admin"_s);
        m_admin.setDatabaseName(m_file);
        if (!m_admin.open())
            qFatal("cannot open %s", qPrintable(m_file));
    }
    // Drops the last QSqlDatabase handle before removeDatabase, so no object still refers to the
    // connection when it is removed.
    ~SqliteTestDatabase() override
    {
        m_admin.close();
        m_admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"test-admin"_s);
    }

    QString name() const override { return u"SQLite"_s; }
    bool isServer() const override { return false; }

    // Opens the program's connection, forces it open with one read, and then hooks every open
    // connection whose name starts with "spaltrix-reference-" and that points at this copy. Each
    // access object connected this way adds its statements to the same counter.
    void connect(TFstuffn &access) override
    {
        access.openSqlite(m_file);
        // The connection opens with its first statement; hook it then.
        access.SQLgetList(u"user"_s, u"rights"_s);
        for (const QString &connection : QSqlDatabase::connectionNames()) {
            QSqlDatabase db = QSqlDatabase::database(connection, false);
            if (connection.startsWith(u"spaltrix-reference-") && db.isOpen() && db.databaseName() == m_file) {
                // The driver handle is a QVariant that holds a sqlite3 pointer; data() points at
                // that stored pointer, which is why it is dereferenced twice.
                auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
                // SQLITE_TRACE_STMT fires when a statement starts running, so the counter follows
                // executed statements rather than prepares. m_statements is passed as context and
                // must outlive the hooked connection.
                sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &SqliteTestDatabase::trace, &m_statements);
            }
        }
    }

    // Tests compare two readings of this value, so whatever earlier statements added does not
    // matter.
    qint64 statementCount() override { return m_statements; }

    void execute(const QString &statement, const QVariantList &values) override
    {
        run(m_admin, statement, values);
    }

private:
    // For SQLITE_TRACE_STMT the last argument is the statement's SQL text. The callback returns 0
    // as the trace interface expects.
    static int trace(unsigned, void *counter, void *, void *text)
    {
        // Statements that triggers or the driver run internally begin with "--".
        if (!QByteArray(static_cast<const char *>(text)).startsWith("--"))
            ++*static_cast<qint64 *>(counter);
        return 0;
    }

    // Declared first, so it is destroyed after the other members, once the admin connection no
    // longer uses the file.
    QTemporaryDir m_folder;
    QString m_file;
    QSqlDatabase m_admin;
    // Shared by every connection hooked in connect(); only trace() raises it.
    qint64 m_statements = 0;
};

// The server of mariadb-test-server.sh; statements are counted by the
// server's own status counter of executed prepared statements.
class MariaDbTestDatabase : public ReferenceTestDatabase
{
public:
    // Reads the INI description written for the test server. The admin connection logs in as root
    // through the Unix socket from the "socket" key, while the program goes through host and port.
    explicit MariaDbTestDatabase(const QString &description)
        : m_settings(description, QSettings::IniFormat)
    {
        m_admin = QSqlDatabase::addDatabase(u"QMYSQL"_s, u"test-admin"_s);
        m_admin.setConnectOptions(u"UNIX_SOCKET="_s + setting("socket"));
        m_admin.setUserName(u"root"_s);
        m_admin.setDatabaseName(u"spaltrix"_s);
        openAdmin();
    }
    ~MariaDbTestDatabase() override
    {
        m_admin.close();
        m_admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"test-admin"_s);
    }

    QString name() const override { return u"MariaDB"_s; }
    bool isServer() const override { return true; }

    DatabaseServer server() const override
    {
        DatabaseServer server;
        server.host = setting("host");
        // A missing "port" key reads as an empty string, and toInt turns that into 0.
        server.port = setting("port").toInt();
        server.password = setting("password");
        const QString certificates = certificateFolder();
        server.sslKey = certificates + u"client-key.pem"_s;
        server.sslCert = certificates + u"client-cert.pem"_s;
        server.sslCa = certificates + u"ca-cert.pem"_s;
        return server;
    }
    // Ends with '/', so callers append bare file names such as "client-key.pem".
    QString certificateFolder() const override { return setting("certificates") + u'/'; }

    void connect(TFstuffn &access) override { access.openServer(server()); }

    qint64 statementCount() override
    {
        // A plain query: a prepared one would count itself.
        QSqlQuery query(m_admin);
        if (!query.exec(u"SHOW GLOBAL STATUS LIKE 'Com_stmt_execute'"_s) || !query.next())
            qFatal("cannot read the status counters: %s", qPrintable(query.lastError().text()));
        // SHOW GLOBAL STATUS returns name and value pairs; column 1 holds the counter.
        return query.value(1).toLongLong();
    }

    void execute(const QString &statement, const QVariantList &values) override
    {
        run(m_admin, statement, values);
    }

    // Closes the admin connection before the script stops the server; startServer opens it again.
    void stopServer() override
    {
        m_admin.close();
        control({u"stop-server"_s, setting("folder")});
    }
    // Hands the certificate base name to the script's start-server command, then reopens the admin
    // connection. If the server cannot be reached yet, the test ends.
    void startServer(const QString &certificate) override
    {
        control({u"start-server"_s, setting("folder"), certificate});
        openAdmin();
    }

private:
    // A key missing from the description file yields an empty string.
    QString setting(const char *key) const { return m_settings.value(QLatin1String(key)).toString(); }

    void openAdmin()
    {
        if (!m_admin.open())
            qFatal("cannot reach the test server: %s", qPrintable(m_admin.lastError().text()));
    }

    // Runs the configured script with its output forwarded to the test's output and waits up to
    // 120000 ms, which is two minutes. A timeout or a non-zero exit code ends the test process.
    void control(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(setting("script"), arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            qFatal("%s %s failed", qPrintable(setting("script")), qPrintable(arguments.join(u' ')));
    }

    QSettings m_settings;
    QSqlDatabase m_admin;
};

} // namespace

// An unset or empty SPALTRIX_TEST_MARIADB picks the SQLite copy. Otherwise the value is taken as
// the path of the server's description file.
std::unique_ptr<ReferenceTestDatabase> ReferenceTestDatabase::create()
{
    const QString description = qEnvironmentVariable("SPALTRIX_TEST_MARIADB");
    if (!description.isEmpty())
        return std::make_unique<MariaDbTestDatabase>(description);
    return std::make_unique<SqliteTestDatabase>();
}
