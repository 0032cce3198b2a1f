/*
 * Manages one named Qt SQL connection to a SQLite file or a MySQL server. It is opened lazily
 * before a statement and reopened after a database error. Each statement text is prepared once and
 * reused, and select and change run under StatementBusy so a global hook can follow the activity.
 * select keeps the last request with its result; change and every failure drop it. Failures are
 * logged under lcDatabase and raise the SQL warning line.
 */
#include "data/ReferenceConnection.h"

#include "core/Warning.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcDatabase, "spaltrix.database")

namespace {

std::function<void(bool)> &busyHook()
{
    // A function-local static, shared by every connection and empty until SetStatementBusyHook
    // sets it.
    static std::function<void(bool)> hook;
    return hook;
}

// Tells the hook that a statement runs, until the scope ends.
class StatementBusy
{
public:
    StatementBusy()
    {
        if (busyHook())
            busyHook()(true);
    }
    // Ending in the destructor, the false call comes also when select or change return early on
    // failure.
    ~StatementBusy()
    {
        if (busyHook())
            busyHook()(false);
    }
    StatementBusy(const StatementBusy &) = delete;
    StatementBusy &operator=(const StatementBusy &) = delete;
};

QString nextConnectionName()
{
    // QSqlDatabase keeps connections in a registry by name, so each gets its own:
    // spaltrix-reference-1, then -2; the counter never resets within a run.
    static int counter = 0;
    return QStringLiteral("spaltrix-reference-%1").arg(++counter);
}

// The driver splits its options at ";" and offers no quoting, so a TLS file
// whose path holds one would silently become another file.
QString unusableTlsFiles(const DatabaseServer &server)
{
    // Names the first of key, certificate and CA path that holds a semicolon; an empty string
    // means all three can be passed.
    for (const QString &file : {server.sslKey, server.sslCert, server.sslCa})
        if (file.contains(u';'))
            return QStringLiteral("TLS file \"%1\": the database driver cannot take a path with \";\" - "
                                  "move the per-user folder to a path without it")
                .arg(file);
    return QString();
}

QString serverOptions(const DatabaseServer &server)
{
    // CLIENT_FOUND_ROWS: an update reports the rows it matched, also when
    // the value did not change, so "no row" really means the row is gone.
    return QStringList{QStringLiteral("SSL_KEY=") + server.sslKey,
                       QStringLiteral("SSL_CERT=") + server.sslCert,
                       QStringLiteral("SSL_CA=") + server.sslCa,
                       QStringLiteral("CLIENT_FOUND_ROWS"),
                       QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"),
                       QStringLiteral("MYSQL_OPT_READ_TIMEOUT=60"),
                       QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=60")}
        .join(u';');
}

} // namespace

ReferenceConnection::ReferenceConnection(const QString &driver, const QString &database)
    : m_connectionName(nextConnectionName())
    , m_db(QSqlDatabase::addDatabase(driver, m_connectionName))
{
    m_db.setDatabaseName(database);
}

std::unique_ptr<ReferenceConnection> ReferenceConnection::sqlite(const QString &file)
{
    // new instead of make_unique, since the constructor is private.
    return std::unique_ptr<ReferenceConnection>(
        new ReferenceConnection(QStringLiteral("QSQLITE"), file));
}

std::unique_ptr<ReferenceConnection> ReferenceConnection::server(const DatabaseServer &server)
{
    std::unique_ptr<ReferenceConnection> connection(
        new ReferenceConnection(QStringLiteral("QMYSQL"), server.database));
    // Tables on a server get the database as qualifier; a SQLite connection keeps it empty.
    connection->m_qualifier = server.database;
    connection->m_refusal = unusableTlsFiles(server);
    // With a refused TLS path nothing else is set; the connection is still returned and fails at
    // each statement with that message.
    if (!connection->m_refusal.isEmpty())
        return connection;
    QSqlDatabase &db = connection->m_db;
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    db.setConnectOptions(serverOptions(server));
    return connection;
}

ReferenceConnection::~ReferenceConnection()
{
    // removeDatabase warns while a query or QSqlDatabase still uses the name, so the cached
    // queries and the handle are released first.
    m_queries.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString ReferenceConnection::quoted(const QString &identifier, int kind) const
{
    return m_db.driver()->escapeIdentifier(identifier, QSqlDriver::IdentifierType(kind));
}

QString ReferenceConnection::tableName(const QString &table) const
{
    const QString name = quoted(table, QSqlDriver::TableName);
    // On a server whose database is ref, table profile becomes `ref`.`profile` with MySQL quoting;
    // SQLite gives the quoted table alone.
    return m_qualifier.isEmpty() ? name : quoted(m_qualifier, QSqlDriver::TableName) + u'.' + name;
}

QString ReferenceConnection::columnName(const QString &column) const
{
    return quoted(column, QSqlDriver::FieldName);
}

void ReferenceConnection::reportFailure(const QString &detail)
{
    // The cached result is dropped so the next select reaches the database; unlike databaseFailed,
    // no reconnect is forced.
    m_lastRequest.reset();
    qCWarning(lcDatabase).noquote() << detail;
    ShowWarning(true, Messages::SqlError);
}

bool ReferenceConnection::ensureOpen()
{
    if (m_reconnect) {
        // The prepared queries belong to the session being closed, so they go first.
        m_queries.clear();
        m_db.close();
        m_reconnect = false;
    }
    // An open connection is not probed; a lost server shows only when a statement fails.
    if (m_db.isOpen())
        return true;
    if (!m_refusal.isEmpty()) {
        // Reported on every attempt, since such a connection never opens.
        reportFailure(m_refusal);
        return false;
    }
    // Opening a missing file would create an empty database.
    if (m_db.driverName() == QLatin1String("QSQLITE") && !QFileInfo(m_db.databaseName()).isFile()) {
        reportFailure(QStringLiteral("no database file \"%1\"").arg(m_db.databaseName()));
        return false;
    }
    if (!m_db.open()) {
        // A failed open also sets m_reconnect, so the next attempt closes the handle first.
        databaseFailed(m_db.lastError());
        return false;
    }
    return true;
}

QSqlQuery *ReferenceConnection::execute(const SqlRequest &request)
{
    if (!ensureOpen())
        return nullptr;
    // Looked up by exact text: texts differing only in spacing are prepared separately.
    auto prepared = m_queries.find(request.text);
    if (prepared == m_queries.end()) {
        QSqlQuery query(m_db);
        // Forward-only lets the driver hand out rows in order without keeping them for scrolling
        // back.
        query.setForwardOnly(true);
        // Numbers as numbers, not as the server's decimal text.
        query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        // A failed prepare is not cached, so the next call prepares again.
        if (!query.prepare(request.text)) {
            databaseFailed(query.lastError());
            return nullptr;
        }
        prepared = m_queries.insert(request.text, query);
    }
    QSqlQuery &query = *prepared;
    for (int i = 0; i < request.values.size(); ++i)
        query.bindValue(i, request.values[i]);
    if (!query.exec()) {
        // The query stays cached here; the reconnect that databaseFailed sets clears the cache
        // before the next statement.
        databaseFailed(query.lastError());
        return nullptr;
    }
    // Points into m_queries; callers use it at once, before another execute can change the hash.
    return &query;
}

std::optional<ReferenceDataSet> ReferenceConnection::select(const SqlRequest &request)
{
    // Equal means same text, values and row limit; the held result is returned without running
    // anything or calling the busy hook.
    if (m_lastRequest == request)
        return m_lastResult;
    // Dropped before running, so a failure midway leaves no stale pairing of request and result.
    m_lastRequest.reset();

    StatementBusy busy;
    QSqlQuery *query = execute(request);
    if (!query)
        return std::nullopt;
    const QSqlRecord record = query->record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QList<QVariantList> rows;
    // A negative rowLimit fetches every row; with limit 1 only the first row is fetched, as the
    // limit is checked before next.
    while ((request.rowLimit < 0 || rows.size() < request.rowLimit) && query->next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << query->value(i);
        rows << row;
    }
    // next returning false can mean an error, so the error is checked instead of taking false as
    // the end.
    if (query->lastError().type() != QSqlError::NoError) {
        databaseFailed(query->lastError());
        return std::nullopt;
    }
    // Releases the result set so the cached query can run again.
    query->finish();
    m_lastRequest = request;
    m_lastResult = ReferenceDataSet(columns, rows);
    return m_lastResult;
}

std::optional<int> ReferenceConnection::change(const SqlRequest &request)
{
    // Whatever result is held may now be out of date.
    m_lastRequest.reset();
    StatementBusy busy;
    QSqlQuery *query = execute(request);
    if (!query)
        return std::nullopt;
    // With CLIENT_FOUND_ROWS on a server this counts rows matched, not rows changed; it is -1 when
    // the driver cannot tell.
    const int matched = query->numRowsAffected();
    query->finish();
    return matched;
}

void ReferenceConnection::databaseFailed(const QSqlError &error)
{
    // The server may have gone away: start afresh with the next statement.
    m_reconnect = true;
    reportFailure(error.text());
}

void SetStatementBusyHook(std::function<void(bool busy)> hook)
{
    // An empty function clears the hook, after which StatementBusy calls nothing.
    busyHook() = std::move(hook);
}
