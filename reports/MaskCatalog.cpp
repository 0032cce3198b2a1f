/*
 * Looks up mask list entries by group and name, resolves template locations to paths, and holds
 * the fixed list of standard templates. Each lookup calls ReadMaskList again, so changes written
 * by the settings show up on the next call. A group's standard mask is simply its first entry in
 * list order.
 */
#include "reports/MaskCatalog.h"

#include "core/Folders.h"

#include <QDir>
#include <QRegularExpression>

QList<MaskEntry> MasksOfGroup(const QString &group)
{
    // The group comparison is exact and case-sensitive, and entries keep their list order.
    QList<MaskEntry> masks;
    for (const MaskEntry &entry : ReadMaskList()) {
        if (entry.group == group)
            masks << entry;
    }
    return masks;
}

std::optional<MaskEntry> StandardMask(const QString &group)
{
    const QList<MaskEntry> masks = MasksOfGroup(group);
    // A group with no entries has no standard mask.
    if (masks.isEmpty())
        return std::nullopt;
    return masks.first();
}

std::optional<MaskEntry> MaskByName(const QString &group, const QString &name)
{
    // If several entries of the group share a name, the first one in list order wins.
    for (const MaskEntry &entry : MasksOfGroup(group)) {
        if (entry.name == name)
            return entry;
    }
    return std::nullopt;
}

QString MaskPath(const QString &location)
{
    // "C:\..." counts as a full path on every platform: data1 files travel
    // between machines.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    // For example, "D:/masks/a.rtf" and any absolute path are returned unchanged, while "Statik
    // ostrel.rtf" becomes MaskFolder() with that name appended by plain concatenation.
    if (QDir::isAbsolutePath(location) || drive.match(location).hasMatch())
        return location;
    return MaskFolder() + location;
}

const QList<DefaultMask> &DefaultMasks()
{
    // The list is built once, on the first call. Each entry's fields are name, group, backupFile
    // and templateFile, in that order. Many entries share the name "ostrel", so an entry is
    // identified by its group together with its name.
    static const QList<DefaultMask> masks = {
        {"ostrel", "Harzfänger", "mH1os.data", "Harzfänger ostrel.rtf"},
        {"FITO ostrel", "Hydraulik", "mH2os.data", "Hydraulik FITO ostrel.rtf"},
        {"FOTI ostrel", "Hydraulik", "mH3os.data", "Hydraulik FOTI ostrel.rtf"},
        {"ostrel", "Konischer Korb", "mK1os.data", "Konischer Korb ostrel.rtf"},
        {"ostrel", "Mechanik", "mM1os.data", "Mechanik ostrel.rtf"},
        {"ostrel", "Mechanik Allgemein Boden", "mMABos.data", "Mechanik Allgemein Boden ostrel.rtf"},
        {"ostrel", "Mechanik Allgemein Hebeösen", "mMAHos.data", "Mechanik Allgemein Hebeösen ostrel.rtf"},
        {"ostrel", "Mechanik Allgemein Klemmring", "mMAKos.data", "Mechanik Allgemein Klemmring ostrel.rtf"},
        {"ostrel", "Mechanik Allgemein Knicksicherheit", "mMAKSos.data",
         "Mechanik Allgemein Knicksicherheit ostrel.rtf"},
        {"ostrel", "Mengenermittlung", "mM2os.data", "Mengenermittlung ostrel.rtf"},
        {"ostrel", "Statik", "mS1os.data", "Statik ostrel.rtf"},
        {"ostrel", "Volumenstrom", "mV1os.data", "Volumenstrom ostrel.rtf"},
        {"Brivan", "Mechanik", "mM1briv.data", "Mechanik Brivan.rtf"},
        {"FITO Brivan", "Hydraulik", "mH2briv.data", "Hydraulik FITO Brivan.rtf"},
        {"FOTI Brivan", "Hydraulik", "mH3briv.data", "Hydraulik FOTI Brivan.rtf"},
        {"Brivan", "Statik", "mS1briv.data", "Statik Brivan.rtf"},
        {"ostrel", "FE Hohlstahl Rohr", "mFEHRos.data", "FE Hohlstahl Rohr ostrel.rtf"},
        {"ostrel", "FE Blech Ronde", "mFEBR1os.data", "FE Blech Ronde ostrel.rtf"},
        {"ostrel", "FE Stabstahl", "mFESos.data", "FE Stabstahl ostrel.rtf"},
        {"ostrel", "FE Blech Rohr", "mFEBR2os.data", "FE Blech Rohr ostrel.rtf"},
    };
    return masks;
}
