/*
 * Holds one reference table's result set for a grid view and writes edits back through Fstuffn.
 * setRows replaces all columns and rows in a single model reset. Grid columns are matched to
 * result columns by name on every access, so a grid column that is absent from the result shows
 * empty and is never editable. An edit converts the text according to the column kind in the table
 * schema, writes it to the database, and updates the cached row only after the write succeeds.
 * Rows are addressed for updates and deletes by the schema's key columns.
 */
#include "app/ReferenceTableModel.h"

#include "core/Dialogs.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "data/ReferenceSchema.h"

using namespace Qt::StringLiterals;

// FindTableSchema may give null; then every column is treated as text and keyValues returns an
// empty key list.
ReferenceTableModel::ReferenceTableModel(const QString &table, const QStringList &gridColumns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_schema(FindTableSchema(table))
    , m_gridColumns(gridColumns)
{
}

void ReferenceTableModel::setRows(const ReferenceDataSet &rows)
{
    beginResetModel();
    m_columns = rows.columns();
    m_values = rows.rows();
    endResetModel();
}

QString ReferenceTableModel::resultText(int row, int resultColumn) const
{
    // Both value() calls return an empty QVariant when the row or column is out of range,
    // including the -1 that resultColumn returns, so a missing cell shows the ReferenceText of an
    // empty variant.
    return ReferenceText(m_values.value(row).value(resultColumn));
}

int ReferenceTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

int ReferenceTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_gridColumns.size());
}

int ReferenceTableModel::resultColumn(int gridColumn) const
{
    // Returns -1 when the grid column's name is not among the result columns.
    return int(m_columns.indexOf(m_gridColumns.value(gridColumn)));
}

QVariant ReferenceTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        return resultText(index.row(), resultColumn(index.column()));
    }
    case Qt::TextAlignmentRole:
        // The EModul column gets no alignment, so the view's default applies; every other column
        // is centred.
        if (m_gridColumns.at(index.column()) == u"EModul")
            return QVariant();
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant ReferenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return title(m_gridColumns.value(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString ReferenceTableModel::title(const QString &column)
{
    if (column == u"EModul")
        return u"E-Modul"_s;
    // The name is copied first because replace changes its string in place; for example,
    // "Flansch_AD" becomes "Flansch AD".
    return QString(column).replace(u'_', u' ');
}

Qt::ItemFlags ReferenceTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A cell is editable only while editing is allowed and its grid column exists in the result.
    if (m_editable && index.isValid() && resultColumn(index.column()) >= 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariantList ReferenceTableModel::keyValues(int row) const
{
    QVariantList keys;
    if (!m_schema)
        return keys;
    // The row must be in range, because at() is used. A key column missing from the result gives
    // index -1, and value() then yields an empty QVariant for it.
    for (const QString &key : m_schema->keyColumns)
        keys << m_values.at(row).value(int(m_columns.indexOf(key)));
    return keys;
}

// The value to store for the typed text; none when the text is no number
// for a number column. An empty cell is stored as NULL.
std::optional<QVariant> ReferenceTableModel::storedValue(const QString &column, const QString &text) const
{
    const ColumnSchema *schema = m_schema ? m_schema->column(column) : nullptr;
    const ColumnKind kind = schema ? schema->kind : ColumnKind::Text;
    if (kind == ColumnKind::Text)
        return QVariant(text);
    // Blank text becomes a null QVariant of type int or double, which is stored as NULL; for
    // example, "  " in a decimal column gives a null double.
    if (text.trimmed().isEmpty())
        return QVariant(kind == ColumnKind::Integer ? QMetaType::fromType<int>() : QMetaType::fromType<double>());
    if (kind == ColumnKind::Integer) {
        bool ok = false;
        // Integer columns accept only what toInt reads from the trimmed text, so "12,5" fails here
        // and is reported as not a number.
        const int number = text.trimmed().toInt(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    // Every non-text, non-integer kind is read with ParseNumber and stored as a double.
    const std::optional<long double> number = ParseNumber(text);
    return number ? std::optional<QVariant>(double(*number)) : std::nullopt;
}

bool ReferenceTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString column = m_gridColumns.at(index.column());
    // Text equal to what the cell already shows is ignored, so nothing is written to the database.
    if (data(index, Qt::EditRole).toString() == value.toString())
        return false;
    const std::optional<QVariant> stored = storedValue(column, value.toString());
    if (!stored) {
        ShowWarning(true, Messages::NotANumber);
        return false;
    }
    // The database is written first. The cache and the view change only after it succeeds, so a
    // failed write leaves the old value showing.
    if (!Fstuffn().updateValue(m_table, column, *stored, keyValues(index.row()))) {
        Dialogs().message(u"Die Änderung konnte nicht gespeichert werden."_s);
        return false;
    }
    m_values[index.row()][resultColumn(index.column())] = *stored;
    emit dataChanged(index, index);
    return true;
}

bool ReferenceTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!m_editable || parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // Rows are deleted from the bottom up so that the indices still to be deleted stay valid. The
    // loop stops at the first failed delete and returns false, and rows already deleted stay
    // removed.
    for (int i = row + count - 1; i >= row; --i) {
        if (!Fstuffn().deleteRow(m_table, keyValues(i))) {
            Dialogs().message(u"Der Datensatz konnte nicht gelöscht werden."_s);
            return false;
        }
        beginRemoveRows(QModelIndex(), i, i);
        m_values.removeAt(i);
        endRemoveRows();
    }
    return true;
}
