#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One calculation without a window: the module's fields start as a fresh
// frame shows them, are set as a calculation file sets them, and the
// calculation runs exactly as the "Berechnen" button runs it.
struct CalculationRequest
{
    QString frame;
    int page = 0; // 0 keeps the frame's start page
    QList<QPair<QString, QString>> fields;
    QString openFile; // calculation file to load before the fields are set
    QString saveFile; // calculation file to write after calculating
    QString pdfFile;  // calculation sheet of the module's standard mask
};

struct CalculationResult
{
    QByteArray json; // one compact JSON line with its line end
    int exitCode = 0; // 0 ran to its end, 1 stopped with a message, 2 usage error
};

CalculationResult RunCalculation(const CalculationRequest &request);

// The JSON of a usage error, with exit code 2.
CalculationResult UsageError(const QString &frame, const QString &message);

// One line of --jsonl: the request object in, the answer line out.
CalculationResult AnswerJsonLine(const QByteArray &request);
