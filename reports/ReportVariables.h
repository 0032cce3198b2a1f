#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of a report variable list: a placeholder of the mask ("%sw%"),
// the text that replaces it and an optional verdict colour (0x00BBGGRR).
struct TVariablen
{
    QString VarName;
    QString VarValue;
    quint32 VarColor = 0;
};
using ReportList = QList<TVariablen>;

namespace Verdict {
constexpr quint32 None = 0;
constexpr quint32 Passed = 10473632;
constexpr quint32 Failed = 6711007;
constexpr quint32 Neutral = 15724527;
constexpr quint32 NotApplicable = 16777215;
}

// The fifteen mask groups, in the order of the report tables.
const QStringList &MaskGroups();

// The program-wide list of a mask group; it lives until the program ends
// and is never cleared.
ReportList &ReportVariables(const QString &group);

// The mask group of the last print button pressed; empty at start.
QString &CurrentMaskGroup();

// Updates the last entry named like name in place, or takes the first free
// entry; false when the list is full.
bool SetVariable(ReportList &list, int highIndex, const QString &name, quint32 color, const QString &value);

// Sets a group's list to its length and fills it in call order.
class ReportWriter
{
public:
    ReportWriter(const QString &group, int length);
    void set(const QString &name, const QString &value, quint32 color = Verdict::None);

private:
    ReportList &m_list;
};
