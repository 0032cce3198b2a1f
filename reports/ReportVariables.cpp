/*
 * Holds the program-wide report variable lists, one per mask group, and the functions that fill
 * them. SetVariable and ReportWriter change these lists in place. The lists and the current group
 * are function-local statics, created on first use.
 */
#include "reports/ReportVariables.h"

#include <QHash>

const QStringList &MaskGroups()
{
    static const QStringList groups = {
        QStringLiteral("Mechanik"),
        QStringLiteral("Mechanik Allgemein Boden"),
        QStringLiteral("Mechanik Allgemein Hebeösen"),
        QStringLiteral("Mechanik Allgemein Klemmring"),
        QStringLiteral("Mechanik Allgemein Knicksicherheit"),
        QStringLiteral("Hydraulik"),
        QStringLiteral("Volumenstrom"),
        QStringLiteral("Statik"),
        QStringLiteral("Konischer Korb"),
        QStringLiteral("Harzfänger"),
        QStringLiteral("Mengenermittlung"),
        QStringLiteral("FE Hohlstahl Rohr"),
        QStringLiteral("FE Blech Ronde"),
        QStringLiteral("FE Stabstahl"),
        QStringLiteral("FE Blech Rohr"),
    };
    return groups;
}

ReportList &ReportVariables(const QString &group)
{
    static QHash<QString, ReportList> lists;
    // The assertion only works in debug builds; in a release build an unknown group gets a new
    // list of its own through operator[].
    Q_ASSERT(MaskGroups().contains(group));
    return lists[group];
}

QString &CurrentMaskGroup()
{
    static QString group;
    return group;
}

bool SetVariable(ReportList &list, int highIndex, const QString &name, quint32 color, const QString &value)
{
    // Only indices 0 to min(highIndex, size - 1) are used; highIndex 50 on a 44-entry list covers
    // 0 to 43. An empty list gives -1, so both loops are skipped and the result is false.
    const int last = std::min(highIndex, int(list.size()) - 1);
    // The search runs backwards, so when a name appears twice, the later entry is the one updated.
    for (int i = last; i >= 0; --i) {
        if (list[i].VarName == name) {
            list[i].VarValue = value;
            list[i].VarColor = color;
            return true;
        }
    }
    for (int i = 0; i <= last; ++i) {
        if (list[i].VarName.isEmpty()) {
            list[i] = {name, value, color};
            return true;
        }
    }
    return false;
}

ReportWriter::ReportWriter(const QString &group, int length) : m_list(ReportVariables(group))
{
    // resize keeps the existing entries and adds empty ones, or drops the tail when the list
    // shrinks; the values left from an earlier fill are overwritten only by name.
    m_list.resize(length);
}

void ReportWriter::set(const QString &name, const QString &value, quint32 color)
{
    // The result is ignored, so a value is silently dropped when the list has no matching name and
    // no free entry.
    SetVariable(m_list, int(m_list.size()) - 1, name, color, value);
}
