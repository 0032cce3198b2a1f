#pragma once

#include "data/TFstuffn.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// One statement with its bound values and the number of rows to fetch.
struct SqlRequest
{
    QString text;
    QVariantList values;
    int rowLimit = -1; // every row

    bool operator==(const SqlRequest &) const = default;
};

// The one connection and the one shared query. A select that repeats the
// last request exactly is answered from the last result; any failure shows
// "SQL Fehler", drops that result and makes the next statement reconnect.
class ReferenceConnection
{
public:
    static std::unique_ptr<ReferenceConnection> sqlite(const QString &file);
    static std::unique_ptr<ReferenceConnection> server(const DatabaseServer &server);
    ~ReferenceConnection();
    ReferenceConnection(const ReferenceConnection &) = delete;
    ReferenceConnection &operator=(const ReferenceConnection &) = delete;

    // Identifiers as they go into a statement: quoted, tables qualified
    // with the database on a server.
    QString tableName(const QString &table) const;
    QString columnName(const QString &column) const;

    std::optional<ReferenceDataSet> select(const SqlRequest &request);
    // An insert, update or delete; the number of rows it matched.
    std::optional<int> change(const SqlRequest &request);

    // A request that cannot be built fails like one the server rejects;
    // the connection stays as it is.
    void reportFailure(const QString &detail);

private:
    ReferenceConnection(const QString &driver, const QString &database);
    bool ensureOpen();
    // The prepared query of the request's statement, executed; null on failure.
    QSqlQuery *execute(const SqlRequest &request);
    void databaseFailed(const QSqlError &error);
    QString quoted(const QString &identifier, int kind) const;

    QString m_connectionName;
    QString m_qualifier;  // database name that prefixes tables on a server
    QString m_refusal;    // why the server cannot be reached as configured
    QSqlDatabase m_db;
    // One prepared query per statement text, while connected: the texts are
    // the code's own few, and preparing again cost more than running.
    QHash<QString, QSqlQuery> m_queries;
    bool m_reconnect = false;
    std::optional<SqlRequest> m_lastRequest;
    ReferenceDataSet m_lastResult;
};

// Told when a statement starts (true) and when it ends (false), so that the
// window can show the busy pointer meanwhile.
void SetStatementBusyHook(std::function<void(bool busy)> hook);
