/*
 * Builds a temporary SQLite database from the program's schema file and fills it with test rows.
 * The constructor runs each schema statement. addProfile and addMaterial insert rows, turning
 * comma or point decimals into doubles, and use passes the file to Fstuffn().openSqlite. All
 * statements go through one named connection, opened on first use and removed in the destructor.
 */
#pragma once

#include "data/TFstuffn.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// A small embedded reference database for module tests: the program's own
// schema, filled with the rows a test needs, used through TFstuffn.
class ReferenceFixture
{
public:
    // m_dir is declared before m_file, so it is constructed first and its path is valid here.
    ReferenceFixture() : m_file(m_dir.filePath(QStringLiteral("reference.sqlite")))
    {
        // SPALTRIX_SOURCE_DIR comes from the environment; a missing schema ends the whole test run
        // through qFatal.
        QFile schema(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/data/schema/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            qFatal("schema file missing");
        QString sql = QString::fromUtf8(schema.readAll());
        // Comments are stripped before the split so a ';' inside one cannot cut a statement;
        // pieces left blank are then skipped.
        sql.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!statement.trimmed().isEmpty())
                exec(statement, {});
        }
    }
    ~ReferenceFixture() { QSqlDatabase::removeDatabase(connectionName()); }

    // lx in mm⁴, the other lengths in mm; numbers as typed, point or comma;
    // without a centroid height (Schwerpunkt) the column stays empty
    void addProfile(const QString &name, const QString &breite, const QString &hoehe, const QString &flaeche,
                    const QString &lx, const QString &schwerpunkt = QString())
    {
        // Backticks quote the column names with umlauts; an empty centroid binds a null QVariant,
        // stored as NULL.
        exec(QStringLiteral("INSERT INTO profile (Profil, Breite, `Höhe`, `Fläche`, lx, Schwerpunkt) VALUES (?, ?, ?, ?, ?, ?)"),
             {name, number(breite), number(hoehe), number(flaeche), number(lx),
              schwerpunkt.isEmpty() ? QVariant() : number(schwerpunkt)});
    }

    // yields: Dehngrenze50 to Dehngrenze500
    void addMaterial(const QString &name, const QString &eModul, const QString &zugfestigkeit, const QStringList &yields)
    {
        // With the three leading values, exactly six yields fill the nine placeholders, in order
        // from Dehngrenze50 to Dehngrenze500.
        QVariantList values{name, number(eModul), number(zugfestigkeit)};
        // an empty text stores no value (NULL)
        for (const QString &yield : yields)
            values << (yield.isEmpty() ? QVariant() : number(yield));
        exec(QStringLiteral("INSERT INTO werkstoffe (Werkstoff, EModul, Zugfestigkeit, Dehngrenze50, Dehngrenze100, "
                            "Dehngrenze200, Dehngrenze300, Dehngrenze400, Dehngrenze500) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values);
    }

    void use() { Fstuffn().openSqlite(m_file); }

private:
    static QString connectionName() { return QStringLiteral("reference-fixture"); }
    static QVariant number(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

    void exec(const QString &statement, const QVariantList &values)
    {
        // The connection name is fixed, so fixtures in the same process share one connection.
        QSqlDatabase db = QSqlDatabase::contains(connectionName()) ? QSqlDatabase::database(connectionName())
                                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(m_file);
        // Opened on the first statement and left open; a failure to open or to run a statement
        // ends the test run through qFatal.
        if (!db.isOpen() && !db.open())
            qFatal("fixture database: %s", qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        query.prepare(statement);
        // Values are bound by position, in list order.
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qFatal("fixture statement failed: %s", qPrintable(query.lastError().text()));
    }

    QTemporaryDir m_dir;
    QString m_file;
};
