#include "data/TFstuffn.h"

#include "app/Numbers.h"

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

QString ReferenceDataSet::text(int row, int column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatPlain(v.toDouble());
    default:
        return v.toString();
    }
}

QString ReferenceDataSet::text(int row, const QString &column) const
{
    return text(row, columnIndex(column));
}
