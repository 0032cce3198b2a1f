#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables and columns of the reference database that the program uses.
// Table and column names in statements must be listed here: they are
// identifiers of the code, checked before they go into a statement.

enum class ColumnKind { Text, Number, Integer };

struct ColumnSchema
{
    QString name;
    ColumnKind kind;
};

struct TableSchema
{
    QString name;
    QStringList keyColumns; // the primary key
    QList<ColumnSchema> columns;

    const ColumnSchema *column(const QString &name) const;
    bool hasColumn(const QString &name) const { return column(name) != nullptr; }
};

const QList<TableSchema> &ReferenceTables();
const TableSchema *FindTableSchema(const QString &table);
