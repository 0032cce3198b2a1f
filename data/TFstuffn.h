#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>
#include <cstdint>
#include <memory>

// A database value as the program shows it: numbers with the decimal
// comma and at most 15 significant digits, NULL as an empty text.
QString ReferenceText(const QVariant &value);

// A read-only copy of one result: column names in the result's order and
// the rows. Copies share the rows, so taking one is the cheap "clone" the
// table windows and the saddle list show; later statements never touch it.
class ReferenceDataSet
{
public:
    ReferenceDataSet() = default;
    ReferenceDataSet(QStringList columns, QList<QVariantList> rows);

    const QStringList &columns() const { return m_columns; }
    const QList<QVariantList> &rows() const { return m_rows; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int columnIndex(const QString &column) const { return int(m_columns.indexOf(column)); }

    QVariant value(int row, int column) const;
    // The value as the program shows numbers: decimal comma, empty for NULL.
    QString text(int row, int column) const;
    QString text(int row, const QString &column) const;

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

// Where the shared reference server is and how to log in. The password is
// held in memory only; it is never written, logged or shown.
struct DatabaseServer
{
    QString host;
    int port = 3306;
    QString database = QStringLiteral("spaltrix");
    QString user = QStringLiteral("spaltrix");
    QString password;
    QString sslKey;  // client key file
    QString sslCert; // client certificate file
    QString sslCa;   // authority that signed the server certificate
};

class ReferenceConnection;

// The one access object of the reference database: one connection, one
// shared query whose last statement and result are re-used when the very
// same request comes again. Every failure shows "SQL Fehler" and returns
// the empty result. Table and column names are fixed names of the code;
// key values are always bound parameters.
class TFstuffn
{
public:
    TFstuffn();
    ~TFstuffn();
    TFstuffn(const TFstuffn &) = delete;
    TFstuffn &operator=(const TFstuffn &) = delete;

    // Back ends. useConfiguration() picks the server of the installation's
    // settings file, or the embedded database in DatabaseFolder when none
    // is configured. Each call closes the previous connection; the new one
    // opens with the next statement.
    void useConfiguration();
    void openSqlite(const QString &file);
    void openServer(const DatabaseServer &server);
    // Ends the connection; until a back end is chosen again, every
    // statement fails.
    void close();

    // Single value: the column of the first row where the key columns equal
    // the key values (IDVal must be at least as long as IDCol); empty when
    // no row matches.
    QString SQLgetString(const QString &Table, const QString &Coloumn,
                         const QString &IDCol, const QString &IDVal);
    QString SQLgetString(const QString &Table, const QString &Coloumn,
                         const QStringList &IDCol, const QStringList &IDVal);

    // The text of SQLgetString converted in the program's number format;
    // throw CalculationFailed (core/CalculationFailed.h) when it does not convert.
    long double SQLgetFloat(const QString &Table, const QString &Coloumn,
                            const QString &IDCol, const QString &IDVal);
    long double SQLgetFloat(const QString &Table, const QString &Coloumn,
                            const QStringList &IDCol, const QStringList &IDVal);
    int32_t SQLgetInteger(const QString &Table, const QString &Coloumn,
                          const QString &IDCol, const QString &IDVal);
    int32_t SQLgetInteger(const QString &Table, const QString &Coloumn,
                          const QStringList &IDCol, const QStringList &IDVal);
    // "0" is false, any other number true, and "true"/"false" in any case.
    bool SQLgetBoolean(const QString &Table, const QString &Coloumn,
                       const QString &IDCol, const QString &IDVal);
    bool SQLgetBoolean(const QString &Table, const QString &Coloumn,
                       const QStringList &IDCol, const QStringList &IDVal);

    // Distinct values of a column in the server's order, at most 500.
    QStringList SQLgetList(const QString &Table, const QString &Coloumn);
    QStringList SQLgetList(const QString &Table, const QString &Coloumn,
                           const QString &IDCol, const QString &IDVal);
    QStringList SQLgetList(const QString &Table, const QString &Coloumn,
                           const QStringList &IDCol, const QStringList &IDVal);

    // Saddles with IDvon <= Innendurchmesser <= IDbis, "Teilung" rounded to
    // two decimals by the server.
    ReferenceDataSet SQLgetSattel(int32_t IDvon, int32_t IDbis);
    // The whole table, duplicate rows removed.
    ReferenceDataSet SQLgetDataSet(const QString &Table);

    // The role of the current user: "dev", "admin" or anything else. Empty
    // until readUserRights() ran, and empty when it could not be read.
    QString UserRights() const { return m_userRights; }
    void readUserRights();

    // Writing for the table windows: one row addressed by the values of its
    // primary key, in key order. Both show "SQL Fehler" and return false
    // unless exactly that row was written.
    bool updateValue(const QString &Table, const QString &Coloumn, const QVariant &value,
                     const QVariantList &keyValues);
    bool deleteRow(const QString &Table, const QVariantList &keyValues);

private:
    ReferenceConnection &connection();

    std::unique_ptr<ReferenceConnection> m_connection;
    QString m_userRights;
};

// The program-wide access object.
TFstuffn &Fstuffn();
