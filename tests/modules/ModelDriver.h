#pragma once

#include "core/FieldModel.h"
#include "core/Numbers.h"
#include "core/Warning.h"
#include "reports/ReportVariables.h"

#include <QMap>
#include <QStringList>
#include <QtTest>

// Sets fields from "name=text" assignments as a calculation file sets them
// (the text as it stands, no check on leaving).
inline void FillFields(FieldModel &fields, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        QVERIFY2(fields.contains(assignment.left(equals)), qPrintable(assignment));
        fields.setText(assignment.left(equals), assignment.mid(equals + 1));
    }
}

using FieldValues = QMap<QString, QString>;

// "name=text" pairs by name.
inline FieldValues ParseAssignments(const QStringList &pairs)
{
    FieldValues values;
    for (const QString &pair : pairs)
        values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return values;
}

// A report variable's value in a group's list; "<fehlt>" when the list has
// no such variable.
inline QString ReportValue(const QString &group, const QString &name)
{
    for (const TVariablen &entry : ReportVariables(group))
        if (entry.VarName == name)
            return entry.VarValue;
    return QStringLiteral("<fehlt>");
}

// Sets fields from "name=value" assignments as a calculation file loads
// them: a check box or radio button takes "1" or "0".
inline void SetValues(FieldModel &fields, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        QVERIFY2(fields.contains(assignment.left(equals)), qPrintable(assignment));
        fields.setValue(fields.indexOf(assignment.left(equals)), assignment.mid(equals + 1));
    }
}

// "name=text" for a field, "!=text" for the warning line ("!=" while it is
// hidden).
inline void VerifyFields(const FieldModel &fields, const QStringList &expected)
{
    for (const QString &expectation : expected) {
        const qsizetype equals = expectation.indexOf(u'=');
        const QString name = expectation.left(equals);
        const QString shown = name != QStringLiteral("!")       ? fields.text(name)
            : WarningLine::instance().isShown() ? WarningLine::instance().text()
                                                : QString();
        QVERIFY2(shown == expectation.mid(equals + 1), qPrintable(expectation + QStringLiteral(" shows ") + shown));
    }
}

inline void VerifyEmpty(const FieldModel &fields, const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY2(fields.text(name).isEmpty(), qPrintable(name + QStringLiteral(" holds ") + fields.text(name)));
}

// Each result field named in expected ("name=text") shows that text and
// reads back as a number; every other one still shows old.
inline void CompareResults(const FieldModel &fields, const QStringList &resultFields, const QString &old,
                           const QStringList &expected)
{
    for (const QString &field : resultFields) {
        QString want = old;
        for (const QString &e : expected) {
            if (e.startsWith(field + u'='))
                want = e.section(u'=', 1);
        }
        const QString shown = fields.text(field);
        QVERIFY2(shown == want, qPrintable(field + QStringLiteral(": ") + shown + QStringLiteral(" instead of ") + want));
        if (want != old)
            QVERIFY2(ParseNumber(want).has_value(), qPrintable(want));
    }
}
