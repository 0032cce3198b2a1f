/*
 * Builds the fixed list of reference tables once, on the first call of ReferenceTables, from one
 * builder per table. Tables and columns are looked up by exact, case-sensitive name. Each
 * TableSchema pairs its name with its key columns and its columns in order, each marked Text,
 * Number or Integer. The pointers handed out point into that static list and hold for the whole
 * run.
 */
#include "data/ReferenceSchema.h"

namespace {

QList<ColumnSchema> numbers(const QStringList &names)
{
    // Every listed name becomes a Number column, in the given order.
    QList<ColumnSchema> columns;
    for (const QString &name : names)
        columns.append({name, ColumnKind::Number});
    return columns;
}

TableSchema profileTable()
{
    // The key is Profil alone; the columns start empty and are appended after.
    TableSchema table{QStringLiteral("profile"), {QStringLiteral("Profil")}, {}};
    // Profil, the six measures, then Bemerkung: eight columns in all.
    table.columns << ColumnSchema{QStringLiteral("Profil"), ColumnKind::Text}
                  << numbers({QStringLiteral("Breite"), QStringLiteral("Höhe"), QStringLiteral("Fläche"),
                              QStringLiteral("Schwerpunkt"), QStringLiteral("lx"), QStringLiteral("ly")})
                  << ColumnSchema{QStringLiteral("Bemerkung"), ColumnKind::Text};
    return table;
}

TableSchema materialTable()
{
    TableSchema table{QStringLiteral("werkstoffe"), {QStringLiteral("Werkstoff")}, {}};
    QStringList values{QStringLiteral("Dichte"), QStringLiteral("EModul"), QStringLiteral("Zugfestigkeit")};
    // Dehngrenze50 up to Dehngrenze500 make six, Ausdehnung100 to Ausdehnung500 five; with the
    // first three that is fourteen Number columns after Werkstoff.
    for (int t : {50, 100, 200, 300, 400, 500})
        values << QStringLiteral("Dehngrenze%1").arg(t);
    for (int t : {100, 200, 300, 400, 500})
        values << QStringLiteral("Ausdehnung%1").arg(t);
    table.columns << ColumnSchema{QStringLiteral("Werkstoff"), ColumnKind::Text} << numbers(values);
    return table;
}

TableSchema saddleTable()
{
    // The key has two columns, Maschine and Sattelnummer; Stützstäbe is the only Integer column.
    return {QStringLiteral("sattel"),
            {QStringLiteral("Maschine"), QStringLiteral("Sattelnummer")},
            {{QStringLiteral("Maschine"), ColumnKind::Text},
             {QStringLiteral("Sattelnummer"), ColumnKind::Text},
             {QStringLiteral("Innendurchmesser"), ColumnKind::Number},
             {QStringLiteral("Profil"), ColumnKind::Text},
             {QStringLiteral("Stützstäbe"), ColumnKind::Integer},
             {QStringLiteral("Teilung"), ColumnKind::Number},
             {QStringLiteral("Bemerkung"), ColumnKind::Text},
             {QStringLiteral("Spaltweite"), ColumnKind::Number}}};
}

TableSchema resinTrapTable()
{
    // The key is Rohrgröße with Druckstufe, both Text; Bohrungen_Anzahl is the only Integer among
    // the 25 columns.
    TableSchema table{QStringLiteral("harzfaenger"),
                      {QStringLiteral("Rohrgröße"), QStringLiteral("Druckstufe")}, {}};
    table.columns << ColumnSchema{QStringLiteral("Rohrgröße"), ColumnKind::Text}
                  << ColumnSchema{QStringLiteral("Druckstufe"), ColumnKind::Text}
                  << numbers({QStringLiteral("Flansch_AD"), QStringLiteral("Flansch_Höhe"),
                              QStringLiteral("Flansch_Höhe_DIN"), QStringLiteral("Lochkreisdurchmesser")})
                  << ColumnSchema{QStringLiteral("Bohrungen_Anzahl"), ColumnKind::Integer}
                  << ColumnSchema{QStringLiteral("Bohrungen_Durchmesser"), ColumnKind::Number}
                  << ColumnSchema{QStringLiteral("Bohrungen_Gewinde"), ColumnKind::Text}
                  << numbers({QStringLiteral("Sackloch_Tiefe"), QStringLiteral("Rohr_AD"),
                              QStringLiteral("Rohr_ID"), QStringLiteral("Rohr_Wandstärke_min"),
                              QStringLiteral("Rohr_Querschnitt")})
                  << ColumnSchema{QStringLiteral("Filter_Konstruktion"), ColumnKind::Text}
                  << numbers({QStringLiteral("Filter_Querschnitt"), QStringLiteral("Filter_AD"),
                              QStringLiteral("Filter_AD_Richtwert"), QStringLiteral("Filter_ID"),
                              QStringLiteral("Klemmflansch_AD"), QStringLiteral("Klemmflansch_Höhe"),
                              QStringLiteral("Schweißring_AD"), QStringLiteral("Schweißring_Höhe"),
                              QStringLiteral("Rohrkappe_AD"), QStringLiteral("Rohrkappe_Höhe")});
    return table;
}

TableSchema userTable()
{
    // One row per operating-system user name.
    return {QStringLiteral("user"),
            {QStringLiteral("Name")},
            {{QStringLiteral("Name"), ColumnKind::Text}, {QStringLiteral("rights"), ColumnKind::Text}}};
}

} // namespace

const ColumnSchema *TableSchema::column(const QString &name) const
{
    // Linear search by exact name; the first match wins and an unlisted name gives null.
    for (const ColumnSchema &candidate : columns)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

const QList<TableSchema> &ReferenceTables()
{
    // Built on first use, after which every call returns the same list.
    static const QList<TableSchema> tables{profileTable(), materialTable(), saddleTable(),
                                           resinTrapTable(), userTable()};
    return tables;
}

const TableSchema *FindTableSchema(const QString &table)
{
    // Exact match as stored, so werkstoffe is found and Werkstoffe is not.
    for (const TableSchema &candidate : ReferenceTables())
        if (candidate.name == table)
            return &candidate;
    return nullptr;
}
