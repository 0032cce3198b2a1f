/*
 * Keeps a result as column names and row lists; value gives a null QVariant for any row or column
 * out of range, and text turns a value into display text.
 */
#include "data/TFstuffn.h"

#include "core/Numbers.h"

ReferenceDataSet::ReferenceDataSet(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

QVariant ReferenceDataSet::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QVariant();
    return m_rows.at(row).at(column);
}

QString ReferenceText(const QVariant &value)
{
    // Null, including out of range, gives an empty string.
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values go through FormatPlain instead of QVariant's own conversion.
        return FormatPlain(value.toDouble());
    default:
        return value.toString();
    }
}

QString ReferenceDataSet::text(int row, int column) const
{
    return ReferenceText(value(row, column));
}

QString ReferenceDataSet::text(int row, const QString &column) const
{
    return text(row, columnIndex(column));
}
