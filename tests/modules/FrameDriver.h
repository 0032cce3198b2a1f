/*
 * Works a ModuleFrame through simulated input events and compares what it shows with "name=value"
 * expectations. fill sets combo-box text or types into line edits, then sends each field a
 * focus-out so its leaving handling runs as after a tab. click and pressEnter act on named
 * widgets, while texts, report and verify read back field texts, colours and a mask group's report
 * variables. The frame is held by reference and must outlive the driver.
 */
#pragma once

#include "app/ModuleFrame.h"
#include "reports/ReportVariables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <algorithm>

// Works a module frame as a person does (typing, leaving a field, Enter,
// clicks) and reads back what it shows. Assignments and expectations are
// "name=text" strings.
class FrameDriver
{
public:
    explicit FrameDriver(ModuleFrame &frame) : m_frame(frame) {}

    void fill(const QStringList &assignments)
    {
        for (const QString &assignment : assignments) {
            // The first '=' splits name from value, so a value may contain '='; with no '=' this
            // is -1, which makes the whole text both name and value.
            const qsizetype equals = assignment.indexOf(u'=');
            QWidget *field = m_frame.field(assignment.left(equals));
            // On a missing field the assignment is reported and fill returns without setting the
            // rest.
            QVERIFY2(field, qPrintable(assignment));
            const QString value = assignment.mid(equals + 1);
            if (auto *list = qobject_cast<QComboBox *>(field)) {
                // Combo boxes get their edit text set directly; any other field is taken as a line
                // edit, cleared and typed into key by key so its per-key handling sees each
                // character.
                list->setEditText(value);
            } else {
                auto *edit = qobject_cast<QLineEdit *>(field);
                edit->clear();
                QTest::keyClicks(edit, value);
            }
            // Sent after each field, so each leave check runs with the fields before it already
            // set.
            leave(field);
        }
    }

    static void leave(QWidget *field)
    {
        // sendEvent delivers the event at once; the widget gets a focus-out with Tab as reason
        // without focus actually moving.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    }

    // The button is found by object name anywhere below the frame.
    void click(const QString &button) { QTest::mouseClick(m_frame.findChild<QPushButton *>(button), Qt::LeftButton); }
    void pressEnter(const QString &field) { QTest::keyClick(m_frame.field(field), Qt::Key_Return); }

    QStringList texts(const QStringList &names) const
    {
        QStringList shown;
        // As "name=text" lines, the result compares with an expectation list whole, and a mismatch
        // shows which field differs.
        for (const QString &name : names)
            shown << name + u'=' + m_frame.text(name);
        return shown;
    }

    // The report list of a mask group as "name|value|colour" lines.
    static QStringList report(const QString &group)
    {
        QStringList entries;
        for (const TVariablen &entry : ReportVariables(group))
            entries << entry.VarName + u'|' + entry.VarValue + u'|' + QString::number(entry.VarColor);
        return entries;
    }

    // Expectations: a field's name, "#" and a field's name for its colour,
    // or a placeholder of the group's report list. A full list of the
    // group's placeholders also fixes their order.
    void verify(const QString &group, const QStringList &expected, int reportLength) const
    {
        const ReportList &report = ReportVariables(group);
        QCOMPARE(report.size(), reportLength);
        QStringList placeholders;
        for (const QString &expectation : expected) {
            // The search starts at position 1, so the first character always belongs to the key.
            const qsizetype equals = expectation.indexOf(u'=', 1);
            const QString key = expectation.left(equals);
            const QString value = expectation.mid(equals + 1);
            // '%' keys are report placeholders found by name, and '#' compares a colour with the
            // value as an unsigned number. '!' keys are passed over, and any other key is compared
            // with the field's text.
            if (key.startsWith(u'%')) {
                placeholders << key;
                const auto entry = std::find_if(report.cbegin(), report.cend(),
                                                [&key](const TVariablen &v) { return v.VarName == key; });
                QVERIFY2(entry != report.cend(), qPrintable(key));
                QVERIFY2(entry->VarValue == value, qPrintable(key + QStringLiteral(": ") + entry->VarValue + QStringLiteral(" != ") + value));
            } else if (key.startsWith(u'#')) {
                QCOMPARE(m_frame.color(key.mid(1)), value.toUInt());
            } else if (!key.startsWith(u'!')) {
                QVERIFY2(m_frame.text(key) == value, qPrintable(key + QStringLiteral(": ") + m_frame.text(key) + QStringLiteral(" != ") + value));
            }
        }
        // Order is compared only when as many placeholders were named as the report holds, that
        // is, a full list.
        if (placeholders.size() == reportLength) {
            QStringList order;
            for (const TVariablen &entry : report)
                order << entry.VarName;
            QCOMPARE(order, placeholders);
        }
    }

private:
    ModuleFrame &m_frame;
};
