/*
 * Keeps the settings' in-memory mask list in step with data1. load first rewrites outdated group
 * names in the file, then reads the list and turns each location into a full path. Every editing
 * method changes m_rows and then calls save, which writes all the rows back with the MaskFolder
 * text removed from their locations. Because save writes exactly the rows held in m_rows, an edit
 * made before load starts from an empty list.
 */
#include "reports/MaskTable.h"

#include "core/Folders.h"
#include "reports/MaskCatalog.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Masks");

// Earlier versions wrote these groups without the blank.
const QHash<QString, QString> &RenamedGroups()
{
    static const QHash<QString, QString> renamed = {
        {QStringLiteral("MechanikAllgemein Boden"), QStringLiteral("Mechanik Allgemein Boden")},
        {QStringLiteral("MechanikAllgemein Hebeösen"), QStringLiteral("Mechanik Allgemein Hebeösen")},
        {QStringLiteral("MechanikAllgemein Klemmring"), QStringLiteral("Mechanik Allgemein Klemmring")},
        {QStringLiteral("MechanikAllgemein Knicksicherheit"), QStringLiteral("Mechanik Allgemein Knicksicherheit")},
    };
    return renamed;
}

void CorrectOldGroupNames()
{
    SettingsFile data1 = MaskList();
    // The keys Mask1Group, Mask2Group and so on are scanned until the first missing number, so a
    // gap ends the scan and later entries are left unchanged.
    for (int n = 1;; ++n) {
        const QString key = QStringLiteral("Mask%1Group").arg(n);
        if (!data1.hasKey(Section, key))
            return;
        // Only the four exact old spellings are rewritten; any other group name stays as it is.
        const auto renamed = RenamedGroups().constFind(data1.readString(Section, key));
        if (renamed != RenamedGroups().constEnd())
            data1.writeString(Section, key, *renamed);
    }
}

// ".\" is the program's folder; other relative locations lie in MaskFolder.
QString FullLocation(const QString &location)
{
    // For example, ".\Statik.rtf" becomes the application folder plus "/Statik.rtf", which
    // MaskPath then returns unchanged because it is absolute.
    if (location.startsWith(QLatin1String(".\\")))
        return MaskPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + location.mid(2));
    return MaskPath(location);
}

}

void MaskTable::load()
{
    CorrectOldGroupNames();
    m_rows = ReadMaskList();
    for (MaskEntry &row : m_rows)
        row.location = FullLocation(row.location);
}

QStringList MaskTable::refusals(const MaskEntry &mask) const
{
    QStringList warnings;
    // A name still equal to the field's placeholder counts as not entered.
    if (mask.name == MaskNamePlaceholder)
        warnings << QStringLiteral("Bitte Bezeichnung eingeben");
    if (mask.location.isEmpty())
        warnings << QStringLiteral("Bitte Maske auswählen");
    // The duplicate check is exact on both group and name, and gives one warning however many rows
    // match.
    for (const MaskEntry &row : m_rows) {
        if (row.group == mask.group && row.name == mask.name) {
            warnings << QStringLiteral("Maske mit dieser Bezeichnung bereits vorhanden!");
            break;
        }
    }
    return warnings;
}

void MaskTable::append(const MaskEntry &mask)
{
    m_rows.append(mask);
    save();
}

void MaskTable::remove(int row)
{
    // An out-of-range row is ignored, and nothing is saved.
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    save();
}

void MaskTable::removeLocation(const QString &location)
{
    // Every row with exactly this path is removed, and the list is saved only if at least one row
    // matched.
    if (m_rows.removeIf([&](const MaskEntry &row) { return row.location == location; }) > 0)
        save();
}

int MaskTable::move(int row, MaskMove step)
{
    if (row < 0 || row >= m_rows.size())
        return row;
    // For example, with 5 rows, Up on row 0 gives max(-1, 0) = 0, so nothing moves, nothing is
    // saved and 0 is returned; Bottom on row 3 gives 4.
    const int last = int(m_rows.size()) - 1;
    int target = row;
    switch (step) {
    case MaskMove::Top: target = 0; break;
    case MaskMove::Up: target = std::max(row - 1, 0); break;
    case MaskMove::Down: target = std::min(row + 1, last); break;
    case MaskMove::Bottom: target = last; break;
    }
    if (target != row) {
        m_rows.move(row, target);
        save();
    }
    return target;
}

void MaskTable::save() const
{
    QList<MaskEntry> stored = m_rows;
    for (MaskEntry &entry : stored)
        entry.location.remove(MaskFolder());
    WriteMaskList(stored);
}
