/*
 * Implements the reference database access object: it picks a back end, builds each statement from
 * table and column names checked against the known schema, binds key values as parameters and
 * converts single results into numbers or booleans. Every read or write first goes through
 * connection(), which makes a connection on first use. It then goes through a StatementBuilder,
 * which records a naming or key-count problem and reports it instead of running the statement.
 * Single and list reads are capped at 500 rows, and writes succeed only when exactly one row
 * matched. The program-wide instance from Fstuffn() releases its connection through a post routine
 * while the application object is destroyed.
 */
#include "data/TFstuffn.h"

#include "core/Folders.h"
#include "core/CalculationFailed.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "data/ReferenceConnection.h"
#include "data/ReferenceSchema.h"
#include "data/ServerConfiguration.h"

#include <QCoreApplication>

namespace {

// Row cap for single-value and list reads; the saddle and whole-table reads pass -1 instead.
constexpr int ListRowLimit = 500;

// Any text ParseNumber rejects throws CalculationFailed, so the caller gets either a number or an
// exception, never a default value.
long double toFloat(const QString &text)
{
    const std::optional<long double> number = ParseNumber(text);
    if (!number)
        throw CalculationFailed();
    return *number;
}

int32_t toInteger(const QString &text)
{
    bool ok = false;
    // Surrounding whitespace is trimmed first; QString::toInt takes only a decimal whole number
    // that fits an int, so "3,5", "3.5" or a number beyond the int range fail and throw.
    const int32_t number = text.trimmed().toInt(&ok);
    if (!ok)
        throw CalculationFailed();
    return number;
}

bool toBoolean(const QString &text)
{
    // A number is tried before the words, so "0" or "0,0" is false and "2" or "-1" is true; only a
    // text that is no number is compared with true/false regardless of case, and anything else
    // throws.
    if (const std::optional<long double> number = ParseNumber(text))
        return *number != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw CalculationFailed();
}

// Turns the code's fixed names into statement text. Every name must belong
// to the known schema; values never enter the text.
class StatementBuilder
{
public:
    // FindTableSchema yields null for an unknown table; the problem recorded here makes every
    // later name come back empty and makes select() and change() refuse to run the text.
    StatementBuilder(ReferenceConnection &connection, const QString &table)
        : m_connection(connection)
        , m_schema(FindTableSchema(table))
    {
        if (!m_schema)
            m_problem = QStringLiteral("unknown table %1").arg(table);
    }

    // No problem recorded means every name so far belonged to the schema and the key values were
    // enough.
    bool ok() const { return m_problem.isEmpty(); }

    // The connection spells the schema's table name for its back end; once a problem is recorded
    // the name is empty.
    QString table() const { return ok() ? m_connection.tableName(m_schema->name) : QString(); }

    QString column(const QString &name)
    {
        // A column name is checked against the schema before the connection spells it, so an
        // unknown name never reaches the text and fails the whole builder.
        if (ok() && !m_schema->hasColumn(name))
            m_problem = QStringLiteral("unknown column %1.%2").arg(m_schema->name, name);
        return ok() ? m_connection.columnName(name) : QString();
    }

    // " WHERE k1 = ? AND k2 = ?" for every key column; values are bound.
    QString keyCondition(const QStringList &keyColumns, int valueCount)
    {
        // More values than key columns are tolerated here, because boundKeys drops the extra ones;
        // two key columns with one value fail.
        if (valueCount < keyColumns.size())
            m_problem = QStringLiteral("fewer key values than key columns");
        QStringList conditions;
        // Each key goes through column(), so an unknown key column fails the builder too; with no
        // key columns the condition is empty and the statement covers the whole table.
        for (const QString &key : keyColumns)
            conditions << column(key) + QStringLiteral(" = ?");
        return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }

    // Writes address exactly one row: all key columns, one value each.
    QString primaryKeyCondition(int valueCount)
    {
        if (!ok())
            return QString();
        // Unlike keyCondition, the count must match exactly: a two-column key given one or three
        // values fails, so a write cannot address a wider set of rows.
        if (valueCount != m_schema->keyColumns.size())
            m_problem = QStringLiteral("a row of %1 needs %2 key values")
                            .arg(m_schema->name).arg(m_schema->keyColumns.size());
        return keyCondition(m_schema->keyColumns, valueCount);
    }

    std::optional<ReferenceDataSet> select(const QString &text, const QVariantList &values, int rowLimit)
    {
        // A recorded problem is reported through the connection and nothing runs.
        if (!ok()) {
            m_connection.reportFailure(m_problem);
            return std::nullopt;
        }
        return m_connection.select({text, values, rowLimit});
    }

    bool change(const QString &text, const QVariantList &values)
    {
        if (!ok()) {
            m_connection.reportFailure(m_problem);
            return false;
        }
        // -1 is passed as the row limit for writes. An empty result means the connection itself
        // failed; 0 or several matched rows are reported here, and matched == 1 is false for all
        // of these cases.
        const std::optional<int> matched = m_connection.change({text, values, -1});
        if (matched && *matched != 1)
            m_connection.reportFailure(QStringLiteral("%1 rows matched instead of one").arg(*matched));
        return matched == 1;
    }

private:
    ReferenceConnection &m_connection;
    const TableSchema *m_schema;
    QString m_problem;
};

// Pairs columns and values by position and stops at the shorter list: columns {"A","B"} with
// values {"1","2","3"} bind "1" and "2".
QVariantList boundKeys(const QStringList &IDCol, const QStringList &IDVal)
{
    QVariantList values;
    for (int i = 0; i < IDCol.size() && i < IDVal.size(); ++i)
        values << IDVal.at(i);
    return values;
}

} // namespace

// Defined here, where ReferenceConnection is a complete type, as the unique_ptr member needs for
// its destructor; the header only declares it.
TFstuffn::TFstuffn() = default;
TFstuffn::~TFstuffn() = default;

void TFstuffn::useConfiguration()
{
    // A configured server wins; otherwise the embedded file spaltrix.sqlite in DatabaseFolder is
    // opened.
    if (const std::optional<DatabaseServer> server =
            ReadServerConfiguration(InstallationSettingsFile(), AppFolder()))
        openServer(*server);
    else
        openSqlite(DatabaseFolder() + QStringLiteral("spaltrix.sqlite"));
}

void TFstuffn::openSqlite(const QString &file)
{
    // The old connection is destroyed before the new one is made, so two connections never exist
    // at once.
    m_connection.reset();
    m_connection = ReferenceConnection::sqlite(file);
}

void TFstuffn::openServer(const DatabaseServer &server)
{
    m_connection.reset();
    m_connection = ReferenceConnection::server(server);
}

void TFstuffn::close()
{
    m_connection.reset();
}

// Creates a connection on first use, so callers never see a null connection.
ReferenceConnection &TFstuffn::connection()
{
    // Without a chosen database every statement fails: a missing file.
    if (!m_connection)
        m_connection = ReferenceConnection::sqlite(QString());
    return *m_connection;
}

QString TFstuffn::SQLgetString(const QString &Table, const QString &Coloumn,
                               const QString &IDCol, const QString &IDVal)
{
    // A single key column becomes a one-element list, and the list overload does the work.
    return SQLgetString(Table, Coloumn, QStringList{IDCol}, QStringList{IDVal});
}

QString TFstuffn::SQLgetString(const QString &Table, const QString &Coloumn,
                               const QStringList &IDCol, const QStringList &IDVal)
{
    // All columns, so that reading another column of the same row re-uses
    // the result.
    StatementBuilder statement(connection(), Table);
    // The column is checked against the schema even though SELECT * does not name it, so an
    // unknown column fails before anything runs.
    statement.column(Coloumn);
    const QString text = QStringLiteral("SELECT DISTINCT * FROM ") + statement.table()
                         + statement.keyCondition(IDCol, int(IDVal.size()));
    const std::optional<ReferenceDataSet> result =
        statement.select(text, boundKeys(IDCol, IDVal), ListRowLimit);
    if (!result)
        return QString();
    // The schema may know a column that the actual table lacks; a negative index is reported as a
    // failure instead of reading another column.
    if (result->columnIndex(Coloumn) < 0) {
        connection().reportFailure(QStringLiteral("the database has no column %1.%2").arg(Table, Coloumn));
        return QString();
    }
    // Only the first row counts; further matching rows are ignored.
    return result->text(0, Coloumn);
}

long double TFstuffn::SQLgetFloat(const QString &Table, const QString &Coloumn,
                                  const QString &IDCol, const QString &IDVal)
{
    // Conversion errors surface as CalculationFailed, separate from the database failures that
    // SQLgetString reports itself.
    return toFloat(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

long double TFstuffn::SQLgetFloat(const QString &Table, const QString &Coloumn,
                                  const QStringList &IDCol, const QStringList &IDVal)
{
    return toFloat(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

int32_t TFstuffn::SQLgetInteger(const QString &Table, const QString &Coloumn,
                                const QString &IDCol, const QString &IDVal)
{
    return toInteger(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

int32_t TFstuffn::SQLgetInteger(const QString &Table, const QString &Coloumn,
                                const QStringList &IDCol, const QStringList &IDVal)
{
    return toInteger(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

bool TFstuffn::SQLgetBoolean(const QString &Table, const QString &Coloumn,
                             const QString &IDCol, const QString &IDVal)
{
    return toBoolean(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

bool TFstuffn::SQLgetBoolean(const QString &Table, const QString &Coloumn,
                             const QStringList &IDCol, const QStringList &IDVal)
{
    return toBoolean(SQLgetString(Table, Coloumn, IDCol, IDVal));
}

QStringList TFstuffn::SQLgetList(const QString &Table, const QString &Coloumn)
{
    // With no key columns keyCondition adds no WHERE, so the distinct values come from the whole
    // table.
    return SQLgetList(Table, Coloumn, QStringList(), QStringList());
}

QStringList TFstuffn::SQLgetList(const QString &Table, const QString &Coloumn,
                                 const QString &IDCol, const QString &IDVal)
{
    return SQLgetList(Table, Coloumn, QStringList{IDCol}, QStringList{IDVal});
}

QStringList TFstuffn::SQLgetList(const QString &Table, const QString &Coloumn,
                                 const QStringList &IDCol, const QStringList &IDVal)
{
    StatementBuilder statement(connection(), Table);
    // The single selected column is index 0 of the result, which the loop below reads.
    const QString text = QStringLiteral("SELECT DISTINCT ") + statement.column(Coloumn)
                         + QStringLiteral(" FROM ") + statement.table()
                         + statement.keyCondition(IDCol, int(IDVal.size()));
    const std::optional<ReferenceDataSet> result =
        statement.select(text, boundKeys(IDCol, IDVal), ListRowLimit);
    QStringList list;
    // A failed read gives an empty list, which the caller can tell apart from a column without
    // values only by the failure reported.
    if (result)
        for (int row = 0; row < result->rowCount(); ++row)
            list << result->text(row, 0);
    return list;
}

ReferenceDataSet TFstuffn::SQLgetSattel(int32_t IDvon, int32_t IDbis)
{
    StatementBuilder statement(connection(), QStringLiteral("sattel"));
    const QString teilung = statement.column(QStringLiteral("Teilung"));
    const QString diameter = statement.column(QStringLiteral("Innendurchmesser"));
    // Every name is checked against the "sattel" schema; the rounded Teilung is aliased to its own
    // spelled name, so the result still shows it under that column.
    const QStringList columns{
        statement.column(QStringLiteral("Maschine")),
        statement.column(QStringLiteral("Sattelnummer")),
        diameter,
        statement.column(QStringLiteral("Profil")),
        statement.column(QStringLiteral("Stützstäbe")),
        QStringLiteral("ROUND(%1, 2) AS %1").arg(teilung),
        statement.column(QStringLiteral("Bemerkung")),
        statement.column(QStringLiteral("Spaltweite")),
    };
    // BETWEEN includes both ends: IDvon 100 and IDbis 200 take the diameters 100 and 200 alike,
    // and IDvon above IDbis matches no row.
    const QString text = QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM ") + statement.table() + QStringLiteral(" WHERE ")
                         + diameter + QStringLiteral(" BETWEEN ? AND ?");
    // No row cap here; a failed select yields an empty data set.
    return statement.select(text, {IDvon, IDbis}, -1).value_or(ReferenceDataSet());
}

ReferenceDataSet TFstuffn::SQLgetDataSet(const QString &Table)
{
    StatementBuilder statement(connection(), Table);
    // DISTINCT drops rows that repeat in every column.
    const QString text = QStringLiteral("SELECT DISTINCT * FROM ") + statement.table();
    return statement.select(text, {}, -1).value_or(ReferenceDataSet());
}

void TFstuffn::readUserRights()
{
    // The current user's name is the key in the "Name" column; whatever SQLgetString returns,
    // empty on failure or no match, replaces any earlier rights.
    m_userRights = SQLgetString(QStringLiteral("user"), QStringLiteral("rights"),
                                QStringLiteral("Name"), CurrentUserName());
}

bool TFstuffn::updateValue(const QString &Table, const QString &Coloumn, const QVariant &value,
                           const QVariantList &keyValues)
{
    StatementBuilder statement(connection(), Table);
    // The new value is the first placeholder and the key values follow in key order, matching the
    // order of the ? marks in the text.
    const QString text = QStringLiteral("UPDATE ") + statement.table() + QStringLiteral(" SET ")
                         + statement.column(Coloumn) + QStringLiteral(" = ?")
                         + statement.primaryKeyCondition(int(keyValues.size()));
    return statement.change(text, QVariantList{value} + keyValues);
}

bool TFstuffn::deleteRow(const QString &Table, const QVariantList &keyValues)
{
    StatementBuilder statement(connection(), Table);
    // When the schema has key columns, an empty keyValues list fails primaryKeyCondition instead
    // of producing a DELETE without WHERE.
    const QString text = QStringLiteral("DELETE FROM ") + statement.table()
                         + statement.primaryKeyCondition(int(keyValues.size()));
    return statement.change(text, keyValues);
}

TFstuffn &Fstuffn()
{
    // The connection must close with the application object, while the
    // database drivers still exist; the object itself stays until exit.
    static TFstuffn *const access = [] {
        qAddPostRoutine([] { Fstuffn().close(); });
        return new TFstuffn;
    }();
    return *access;
}
