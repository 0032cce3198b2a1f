#pragma once

#include "data/TFstuffn.h"

#include <QAbstractTableModel>
#include <optional>

struct TableSchema;

// The rows of one reference table for a grid. The grid shows the chosen
// columns; the rows keep every column of the result for copying. When
// editing is allowed, a changed cell or a removed row is written to the
// database at once, addressed by the row's primary key.
class ReferenceTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ReferenceTableModel(const QString &table, const QStringList &gridColumns, QObject *parent = nullptr);

    void setRows(const ReferenceDataSet &rows);
    // Every column of the result and the rows' values as now shown.
    const QStringList &resultColumns() const { return m_columns; }
    QString resultText(int row, int resultColumn) const;
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    // Column name of a grid column.
    QString columnName(int column) const { return m_gridColumns.value(column); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Title of a column: its name, except "E-Modul" and underscores as blanks.
    static QString title(const QString &column);

private:
    int resultColumn(int gridColumn) const;
    QVariantList keyValues(int row) const;
    std::optional<QVariant> storedValue(const QString &column, const QString &text) const;

    QString m_table;
    const TableSchema *m_schema;
    QStringList m_gridColumns;
    QStringList m_columns;
    QList<QVariantList> m_values; // changed by edits
    bool m_editable = false;
};
