#include "cli/HeadlessCalculation.h"

#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/ModuleCalculation.h"
#include "core/ModuleCatalog.h"
#include "core/Warning.h"
#include "reports/CalculationSheet.h"
#include "reports/ReportVariables.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

void resetModuleState()
{
    ShowWarning(false);
    for (const QString &group : MaskGroups())
        ReportVariables(group).clear();
}

// Whether a text was shown in the warning line while this lives, even if
// a later text took its place: a database failure usually ends in the
// calculation's own "Fehler! Bitte Eingaben überprüfen".
class WarningSeen
{
public:
    explicit WarningSeen(const QString &text)
        : m_connection(QObject::connect(&WarningLine::instance(), &WarningLine::changed,
                                        [this, text](bool shown, const QString &now) {
                                            m_seen = m_seen || (shown && now == text);
                                        }))
    {
    }
    ~WarningSeen() { QObject::disconnect(m_connection); }
    WarningSeen(const WarningSeen &) = delete;
    WarningSeen &operator=(const WarningSeen &) = delete;

    bool seen() const { return m_seen; }

private:
    bool m_seen = false;
    QMetaObject::Connection m_connection;
};

// The answer is written directly as compact JSON, keys in sorted order as
// QJsonDocument would write them; building QJsonObjects cost far more
// than the calculation itself.
class AnswerWriter
{
public:
    void key(const char *name)
    {
        m_out += m_first ? "\"" : ",\"";
        m_out += name;
        m_out += "\":";
        m_first = false;
    }
    void text(const QString &value)
    {
        m_out += '"';
        for (const char c : value.toUtf8()) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\b': m_out += "\\b"; break;
            case '\f': m_out += "\\f"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                    m_out += escaped;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }
    void number(qint64 value) { m_out += QByteArray::number(value); }
    void boolean(bool value) { m_out += value ? "true" : "false"; }
    void open(char bracket)
    {
        m_out += bracket;
        m_first = true;
    }
    void close(char bracket)
    {
        m_out += bracket;
        m_first = false;
    }
    void separate()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }
    QByteArray take()
    {
        m_out += '\n';
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    bool m_first = true;
};

// The number and list fields of a frame type, by name, as JSON orders keys.
const QList<int> &answerFieldsOf(const FieldModel &fields)
{
    static QHash<QString, QList<int>> sorted;
    QList<int> &order = sorted[fields.frameName()];
    if (order.isEmpty()) {
        for (int index = 0; index < fields.count(); ++index)
            if (fields.isNumberOrList(index))
                order << index;
        std::sort(order.begin(), order.end(), [&fields](int a, int b) {
            return fields.definition(a).name < fields.definition(b).name;
        });
    }
    return order;
}

void writeFields(AnswerWriter &out, const FieldModel &fields)
{
    out.open('{');
    for (const int index : answerFieldsOf(fields)) {
        out.key(fields.definition(index).name.toUtf8().constData());
        out.open('{');
        out.key("color");
        out.number(fields.state(index).color);
        out.key("text");
        out.text(fields.state(index).text);
        out.close('}');
    }
    out.close('}');
}

void writeReport(AnswerWriter &out, const QString &group)
{
    out.open('[');
    if (!group.isEmpty()) {
        for (const TVariablen &variable : ReportVariables(group)) {
            out.separate();
            out.open('{');
            out.key("color");
            out.number(variable.VarColor);
            out.key("name");
            out.text(variable.VarName);
            out.key("value");
            out.text(variable.VarValue);
            out.close('}');
        }
    }
    out.close(']');
}

void writeTexts(AnswerWriter &out, const QStringList &texts)
{
    out.open('[');
    for (const QString &text : texts) {
        out.separate();
        out.text(text);
    }
    out.close(']');
}

// Only a frame that shows tables names them.
void writeTables(AnswerWriter &out, const FieldModel &fields)
{
    bool any = false;
    for (int index = 0; index < fields.count(); ++index) {
        if (fields.definition(index).kind != FieldKind::Table)
            continue;
        if (!any) {
            out.key("tables");
            out.open('{');
            any = true;
        }
        out.key(fields.definition(index).name.toUtf8().constData());
        out.open('{');
        out.key("columns");
        writeTexts(out, fields.state(index).columns);
        out.key("rows");
        out.open('[');
        for (const QStringList &row : fields.state(index).rows) {
            out.separate();
            writeTexts(out, row);
        }
        out.close(']');
        out.close('}');
    }
    if (any)
        out.close('}');
}

// error names a failure of the database, so that a script tells it from bad input.
QByteArray answer(const QString &frame, bool ok, const FieldModel &fields, const QStringList &messages,
                  const QString &group, const QString &error)
{
    AnswerWriter out;
    out.open('{');
    if (!error.isEmpty()) {
        out.key("error");
        out.text(error);
    }
    out.key("fields");
    writeFields(out, fields);
    out.key("frame");
    out.text(frame);
    out.key("messages");
    writeTexts(out, messages);
    out.key("ok");
    out.boolean(ok);
    out.key("report");
    writeReport(out, group);
    writeTables(out, fields);
    out.key("warning");
    out.text(WarningLine::instance().isShown() ? WarningLine::instance().text() : QString());
    out.close('}');
    return out.take();
}

// A page is a whole number from 0 on.
bool isPage(const QJsonValue &value)
{
    const double page = value.toDouble(-1);
    return value.isDouble() && page >= 0 && page <= std::numeric_limits<int>::max() && std::floor(page) == page;
}

// The request of one --jsonl line, or what is wrong with it. Field values
// are texts as a calculation file holds them; a JSON number would leave open
// how it is written (2.5 or 2,5), so it is refused like any other non-text.
std::variant<CalculationRequest, QString> requestFromJson(const QJsonObject &object)
{
    CalculationRequest request;
    const QJsonValue frame = object.value(u"frame"_s);
    if (!frame.isString())
        return u"frame muss ein Text sein"_s;
    request.frame = frame.toString();
    const QJsonValue page = object.value(u"page"_s);
    if (!page.isUndefined() && !isPage(page))
        return u"page muss eine ganze Zahl ab 0 sein"_s;
    request.page = page.toInt();
    const QJsonValue fields = object.value(u"fields"_s);
    if (!fields.isUndefined() && !fields.isObject())
        return u"fields muss ein Objekt sein"_s;
    const QJsonObject values = fields.toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isString())
            return u"fields.%1 muss ein Text sein"_s.arg(it.key());
        request.fields.append({it.key(), it.value().toString()});
    }
    return request;
}

}

CalculationResult UsageError(const QString &frame, const QString &message)
{
    const QJsonObject json{{u"frame"_s, frame}, {u"ok"_s, false}, {u"error"_s, message}};
    return {QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n', 2};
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
    const WarningSeen databaseFailed(Messages::SqlError);
    calculation->Fix();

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
        // a frame without a "Berechnen" button answers the choices it is given;
        // elsewhere a list value given is picked as the user would, so what
        // the pick looks up is there before the calculation
        const bool calculates = FindModule(request.frame)->buttons != ButtonRow::None;
        for (const auto &field : request.fields) {
            if (!calculates || fields.definition(fields.indexOf(field.first)).kind == FieldKind::List)
                calculation->ListChange(field.first);
        }
        if (calculates)
            calculation->BtnBerechnenClick();
        // nobody is there to answer the replace question
        if (!request.saveFile.isEmpty())
            SaveCalculation(fields, request.saveFile, ExistingEntry::Replace);
        if (!request.pdfFile.isEmpty()) {
            const QString failure = WriteSheetPdf(calculation->maskGroup(), request.pdfFile);
            if (!failure.isEmpty())
                dialogs.message(failure);
        }
    }

    const bool ok = clean() && !databaseFailed.seen();
    const QString error = databaseFailed.seen() ? Messages::SqlError : QString();
    return {answer(request.frame, ok, fields, dialogs.shown, calculation->maskGroup(), error), ok ? 0 : 1};
}

CalculationResult AnswerJsonLine(const QByteArray &request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request, &error);
    if (error.error != QJsonParseError::NoError)
        return UsageError(QString(), u"Keine JSON-Anfrage: %1"_s.arg(error.errorString()));
    if (!document.isObject())
        return UsageError(QString(), u"Die Anfrage muss ein JSON-Objekt sein"_s);
    const QJsonObject object = document.object();
    const auto parsed = requestFromJson(object);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(object.value(u"frame"_s).toString(), *problem);
    return RunCalculation(std::get<CalculationRequest>(parsed));
}
