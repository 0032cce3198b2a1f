#include "app/Folders.h"
#include "app/Platform.h"
#include "cli/HeadlessCalculation.h"
#include "data/TFstuffn.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

void print(const QJsonObject &json)
{
    std::cout << QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString() << std::endl;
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

// One request object per line on stdin, one result per line on stdout.
int runJsonLines()
{
    int worst = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        const CalculationResult result = document.isObject()
            ? RunCalculation(requestFromJson(document.object()))
            : UsageError(QString(), u"Keine JSON-Anfrage: %1"_s.arg(error.errorString()));
        print(result.json);
        worst = std::max(worst, result.exitCode);
    }
    return worst;
}

}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QApplication::setApplicationName(u"spaltrix-calc"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Rechnet ein Spaltrix-Modul ohne Fenster und gibt das Ergebnis als JSON aus."_s);
    parser.addHelpOption();
    const QCommandLineOption db(u"db"_s, u"SQLite-Referenzdatenbank statt der eingestellten."_s, u"FILE.sqlite"_s);
    const QCommandLineOption page(u"page"_s, u"Sichtbare Seite (1 bis 4)."_s, u"N"_s);
    const QCommandLineOption open(u"open"_s, u"Eintrag des Moduls vorher aus der Berechnungsdatei laden."_s, u"FILE.sprx"_s);
    const QCommandLineOption save(u"save"_s, u"Eintrag des Moduls nachher in die Berechnungsdatei schreiben."_s, u"FILE.sprx"_s);
    const QCommandLineOption pdf(u"pdf"_s, u"Berechnungsblatt der Standardmaske als PDF schreiben."_s, u"FILE.pdf"_s);
    const QCommandLineOption jsonl(u"jsonl"_s, u"Eine Anfrage je Zeile von stdin, ein Ergebnis je Zeile."_s);
    parser.addOptions({db, page, open, save, pdf, jsonl});
    parser.addPositionalArgument(u"FRAME"_s, u"Modul, z. B. FrameVolumenstrom"_s);
    parser.addPositionalArgument(u"NAME=VALUE"_s, u"Feldwerte, wie eine Berechnungsdatei sie setzt"_s, u"[NAME=VALUE ...]"_s);
    parser.process(app);

    SetUpFolderPaths();
    FirstRunSetup(QCoreApplication::applicationDirPath());
    if (parser.isSet(db))
        Fstuffn().openSqlite(parser.value(db));
    else
        Fstuffn().useConfiguration();

    if (parser.isSet(jsonl))
        return runJsonLines();

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        print(UsageError(QString(), u"Kein Modul angegeben"_s).json);
        return 2;
    }
    CalculationRequest request;
    request.frame = arguments.first();
    bool pageOk = true;
    request.page = parser.isSet(page) ? parser.value(page).toInt(&pageOk) : 0;
    if (!pageOk) {
        print(UsageError(request.frame, u"--page braucht eine Zahl"_s).json);
        return 2;
    }
    for (const QString &pair : arguments.mid(1)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            print(UsageError(request.frame, u"Feldwert ohne NAME=: %1"_s.arg(pair)).json);
            return 2;
        }
        request.fields.append({pair.left(equals), pair.mid(equals + 1)});
    }
    request.openFile = parser.value(open);
    request.saveFile = parser.value(save);
    request.pdfFile = parser.value(pdf);

    const CalculationResult result = RunCalculation(request);
    print(result.json);
    return result.exitCode;
}
