/*
 * Runs one module calculation without a window and prints its result as one JSON line on stdout,
 * or, with --jsonl, answers one request per line of stdin. A GUI application is made only when a
 * PDF is asked for. The options and the positional FRAME and NAME=VALUE arguments are parsed into
 * a CalculationRequest, and the reference database is opened before either mode runs. The process
 * returns the calculation's exit code, and a usage error prints its JSON and returns 2.
 */
#include "cli/HeadlessCalculation.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "data/TFstuffn.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Each answer leaves in one write, so that a reader never sees half a line.
void write(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // The flush sends each line to a pipe reader at once instead of when the buffer fills.
    std::fflush(stdout);
}


// One request object per line on stdin, one result per line on stdout.
int runJsonLines()
{
    // The highest exit code over all lines, so a usage error (2) outranks a stopped calculation
    // (1); answers 0, 1, 0 give 1.
    int worst = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        // A blank line gets no answer, so answers pair one to one with the non-empty request
        // lines.
        if (line.empty())
            continue;
        const CalculationResult answer = AnswerJsonLine(QByteArray::fromStdString(line));
        write(answer.json);
        worst = std::max(worst, answer.exitCode);
    }
    return worst;
}

// Only the calculation sheet needs fonts and text layout.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    // The raw argv is scanned before any parser exists, because the application type must be
    // chosen before QCommandLineParser can process; both "--pdf x" and "--pdf=x" are matched.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) {
            // A QT_QPA_PLATFORM that is already set is kept; otherwise the offscreen platform lets
            // the GUI application start without a display.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            auto app = std::make_unique<QGuiApplication>(argc, argv);
            InstallFontSubstitutes();
            return app;
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(u"spaltrix-calc"_s);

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
    // process() handles --help and unknown options itself and ends the program there, before any
    // folder or database setup.
    parser.process(*app);

    // Folders and the reference database are set up before the mode is chosen, so JSON lines and
    // single requests calculate against the same data.
    SetUpFolderPaths();
    FirstRunSetup(QCoreApplication::applicationDirPath());
    if (parser.isSet(db))
        Fstuffn().openSqlite(parser.value(db));
    else
        Fstuffn().useConfiguration();

    // In --jsonl mode the positional arguments and the other options are not used; each line
    // carries its own request.
    if (parser.isSet(jsonl))
        return runJsonLines();

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        write(UsageError(QString(), u"Kein Modul angegeben"_s).json);
        return 2;
    }
    CalculationRequest request;
    request.frame = arguments.first();
    bool pageOk = true;
    // "--page 3" gives 3. A non-number clears pageOk and a negative number is refused. Any number
    // from 0 upward passes here, and 0 keeps the start page.
    request.page = parser.isSet(page) ? parser.value(page).toInt(&pageOk) : 0;
    if (!pageOk || request.page < 0) {
        write(UsageError(request.frame, u"--page braucht eine ganze Zahl ab 0"_s).json);
        return 2;
    }
    for (const QString &pair : arguments.mid(1)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        // A value of 0 or less refuses both a pair without '=' (-1) and one with an empty name
        // (0). "a=" gives name "a" and an empty value, and "a=b=c" splits at the first '=' into
        // "a" and "b=c".
        if (equals <= 0) {
            write(UsageError(request.frame, u"Feldwert ohne NAME=: %1"_s.arg(pair)).json);
            return 2;
        }
        request.fields.append({pair.left(equals), pair.mid(equals + 1)});
    }
    // An option that is not set yields an empty string, which the request takes as no file.
    request.openFile = parser.value(open);
    request.saveFile = parser.value(save);
    request.pdfFile = parser.value(pdf);

    const CalculationResult result = RunCalculation(request);
    write(result.json);
    return result.exitCode;
}
