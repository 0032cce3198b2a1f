#include "cli/HeadlessCalculation.h"

#include "app/CalcFiles.h"
#include "app/Dialogs.h"
#include "app/Fields.h"
#include "app/ModuleCatalog.h"
#include "app/Warning.h"
#include "reports/CalculationSheet.h"
#include "reports/ReportVariables.h"

#include <QAbstractButton>
#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void resetModuleState()
{
    ShowWarning(false);
    for (const QString &group : MaskGroups())
        ReportVariables(group).clear();
}

// Check boxes and radio buttons take "1" for checked, as in calculation files.
bool setField(ModuleFrame &frame, const QString &name, const QString &value)
{
    QWidget *control = frame.field(name);
    if (!control)
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable())
        button->setChecked(value == u"1"_s);
    else
        SetFieldText(control, value);
    return true;
}

QJsonObject fieldsOf(ModuleFrame &frame)
{
    QJsonObject fields;
    for (QWidget *control : FrameComponents(&frame)) {
        if (IsNumberOrList(control))
            fields.insert(control->objectName(),
                          QJsonObject{{u"text"_s, FieldText(control)}, {u"color"_s, qint64(FieldColor(control))}});
    }
    return fields;
}

QJsonArray reportOf(const QString &group)
{
    QJsonArray report;
    if (group.isEmpty())
        return report;
    for (const TVariablen &variable : ReportVariables(group))
        report.append(QJsonObject{{u"name"_s, variable.VarName},
                                  {u"value"_s, variable.VarValue},
                                  {u"color"_s, qint64(variable.VarColor)}});
    return report;
}

}

CalculationResult UsageError(const QString &frame, const QString &message)
{
    return {QJsonObject{{u"frame"_s, frame}, {u"ok"_s, false}, {u"error"_s, message}}, 2};
}

CalculationResult RunCalculation(const CalculationRequest &request)
{
    resetModuleState();
    std::unique_ptr<ModuleFrame> frame(CreateModuleFrame(request.frame));
    if (!frame)
        return UsageError(request.frame, u"Unbekanntes Modul: %1"_s.arg(request.frame));

    AnsweringDialogs dialogs;
    ScopedDialogs scope(&dialogs);

    if (request.page > 0) {
        if (!frame->findChild<QWidget *>(u"Tab%1"_s.arg(request.page * 10 + 1)))
            return UsageError(request.frame, u"Seite %1 gibt es in %2 nicht"_s.arg(request.page).arg(request.frame));
        frame->showPage(request.page);
    }
    // nothing went wrong so far: no warning line, no message box
    const auto clean = [&dialogs] { return !WarningLine::instance().isShown() && dialogs.shown.isEmpty(); };
    if (!request.openFile.isEmpty())
        LoadCalculation(request.frame, request.openFile);
    // a calculation file that does not open stops the run with its message
    const bool opened = clean();
    for (const auto &[name, value] : request.fields) {
        if (!setField(*frame, name, value))
            return UsageError(request.frame, u"Unbekanntes Feld: %1"_s.arg(name));
    }

    if (opened) {
        frame->BtnBerechnenClick();
        // nobody is there to answer the replace question
        if (!request.saveFile.isEmpty())
            SaveCalculation(request.frame, request.saveFile, ExistingEntry::Replace);
        if (!request.pdfFile.isEmpty() && !WriteSheetPdf(frame->maskGroup(), request.pdfFile))
            dialogs.message(u"Die PDF-Datei konnte nicht geschrieben werden."_s);
    }

    const bool ok = clean();
    QJsonObject json{
        {u"frame"_s, request.frame},
        {u"ok"_s, ok},
        {u"fields"_s, fieldsOf(*frame)},
        {u"warning"_s, WarningLine::instance().isShown() ? WarningLine::instance().text() : QString()},
        {u"messages"_s, QJsonArray::fromStringList(dialogs.shown)},
        {u"report"_s, reportOf(frame->maskGroup())},
    };
    return {json, ok ? 0 : 1};
}
