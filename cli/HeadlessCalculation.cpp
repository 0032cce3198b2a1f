#include "cli/HeadlessCalculation.h"

#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/ModuleCalculation.h"
#include "core/ModuleCatalog.h"
#include "core/Warning.h"
#include "reports/CalculationSheet.h"
#include "reports/ReportVariables.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

void resetModuleState()
{
    ShowWarning(false);
    for (const QString &group : MaskGroups())
        ReportVariables(group).clear();
}

QJsonObject fieldsOf(const FieldModel &fields)
{
    QJsonObject json;
    for (int index = 0; index < fields.count(); ++index) {
        if (fields.isNumberOrList(index))
            json.insert(fields.definition(index).name, QJsonObject{{u"text"_s, fields.state(index).text},
                                                                   {u"color"_s, qint64(fields.state(index).color)}});
    }
    return json;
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

CalculationRequest requestFromJson(const QJsonObject &object)
{
    CalculationRequest request;
    request.frame = object.value(u"frame"_s).toString();
    request.page = object.value(u"page"_s).toInt();
    const QJsonObject fields = object.value(u"fields"_s).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        request.fields.append({it.key(), it.value().toString()});
    return request;
}

}

CalculationResult UsageError(const QString &frame, const QString &message)
{
    return {QJsonObject{{u"frame"_s, frame}, {u"ok"_s, false}, {u"error"_s, message}}, 2};
}

CalculationResult RunCalculation(const CalculationRequest &request)
{
    resetModuleState();
    const std::unique_ptr<ModuleCalculation> calculation = CreateModuleCalculation(request.frame);
    if (!calculation)
        return UsageError(request.frame, u"Unbekanntes Modul: %1"_s.arg(request.frame));
    FieldModel &fields = calculation->fields();

    AnsweringDialogs dialogs;
    ScopedDialogs scope(&dialogs);

    if (request.page > 0) {
        if (!fields.hasPage(request.page))
            return UsageError(request.frame, u"Seite %1 gibt es in %2 nicht"_s.arg(request.page).arg(request.frame));
        calculation->showPage(request.page);
    }
    // nothing went wrong so far: no warning line, no message box
    const auto clean = [&dialogs] { return !WarningLine::instance().isShown() && dialogs.shown.isEmpty(); };
    if (!request.openFile.isEmpty())
        LoadCalculation(fields, request.openFile);
    // a calculation file that does not open stops the run with its message
    const bool opened = clean();
    for (const auto &[name, value] : request.fields) {
        const int index = fields.indexOf(name);
        if (index < 0)
            return UsageError(request.frame, u"Unbekanntes Feld: %1"_s.arg(name));
        fields.setValue(index, value);
    }

    if (opened) {
        calculation->BtnBerechnenClick();
        // nobody is there to answer the replace question
        if (!request.saveFile.isEmpty())
            SaveCalculation(fields, request.saveFile, ExistingEntry::Replace);
        if (!request.pdfFile.isEmpty() && !WriteSheetPdf(calculation->maskGroup(), request.pdfFile))
            dialogs.message(u"Die PDF-Datei konnte nicht geschrieben werden."_s);
    }

    const bool ok = clean();
    QJsonObject json{
        {u"frame"_s, request.frame},
        {u"ok"_s, ok},
        {u"fields"_s, fieldsOf(fields)},
        {u"warning"_s, WarningLine::instance().isShown() ? WarningLine::instance().text() : QString()},
        {u"messages"_s, QJsonArray::fromStringList(dialogs.shown)},
        {u"report"_s, reportOf(calculation->maskGroup())},
    };
    return {json, ok ? 0 : 1};
}

QByteArray JsonLine(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}

JsonLineAnswer AnswerJsonLine(const QByteArray &request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request, &error);
    const CalculationResult result = document.isObject()
        ? RunCalculation(requestFromJson(document.object()))
        : UsageError(QString(), u"Keine JSON-Anfrage: %1"_s.arg(error.errorString()));
    return {JsonLine(result.json), result.exitCode};
}
