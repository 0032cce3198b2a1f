#pragma once

#include "core/FieldModel.h"
#include "core/Numbers.h"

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
