/*
 * Fills the saddle table from the range chosen in "auswahl". SaddleRange parses the item's two
 * bounds, SQLgetSattel fetches the saddles between them, and auswahlChange copies each row's
 * cells, in SaddleColumns order, into "Liste1".
 */
#include "modules/Sattelliste/SattellisteCalculation.h"

#include "data/TFstuffn.h"

using namespace Qt::StringLiterals;

namespace {
// the reference columns in the order of the table's columns
const QStringList SaddleColumns = {
    u"Maschine"_s, u"Sattelnummer"_s, u"Innendurchmesser"_s, u"Profil"_s,
    u"Stützstäbe"_s, u"Teilung"_s, u"Bemerkung"_s, u"Spaltweite"_s,
};
}

// Expects one space on each side of the dash. For "100 - 120", dash = 4, left(3) gives 100 and
// mid(6, 5) gives 120. No dash, a leading dash or a bound that is not a number yields nothing.
std::optional<std::pair<int, int>> SaddleRange(const QString &item)
{
    const qsizetype dash = item.indexOf(u'-');
    if (dash < 1)
        return std::nullopt;
    bool fromOk = false;
    bool toOk = false;
    const int from = item.left(dash - 1).trimmed().toInt(&fromOk);
    const int to = item.mid(dash + 2, 5).trimmed().toInt(&toOk);
    if (!fromOk || !toOk)
        return std::nullopt;
    return std::pair{from, to};
}

SattellisteCalculation::SattellisteCalculation() : ModuleCalculation(u"FrameSattelliste"_s)
{
}

void SattellisteCalculation::ListChange(const QString &sender)
{
    if (sender == u"auswahl"_s)
        auswahlChange();
}

void SattellisteCalculation::auswahlChange()
{
    const auto range = SaddleRange(text(u"auswahl"_s));
    // An item that does not parse leaves the table as it is.
    if (!range)
        return;
    // a failed request shows "SQL Fehler" and yields no rows
    const ReferenceDataSet saddles = Fstuffn().SQLgetSattel(range->first, range->second);
    QList<QStringList> rows;
    rows.reserve(saddles.rowCount());
    for (int row = 0; row < saddles.rowCount(); ++row) {
        QStringList cells;
        for (const QString &column : SaddleColumns)
            cells << saddles.text(row, column);
        rows << cells;
    }
    fields().setRows(fields().indexOf(u"Liste1"_s), rows);
}
