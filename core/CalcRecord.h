#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One record of a calculation file: frame name, control name and value,
// each a length byte and 128 windows-1252 characters.
struct CalcRecord
{
    QString frame;
    QString name;
    QString value;

    static constexpr int FieldSize = 129;
    static constexpr int Size = 3 * FieldSize;

    QByteArray encode() const;
    // bytes must hold at least Size bytes
    static CalcRecord decode(const char *bytes);
};

// The whole records in data; a remainder shorter than a record is ignored.
QList<CalcRecord> CalcRecords(const QByteArray &data);

// A frame has at most a few hundred components; an entry far larger is not
// one of this program's (a zip bomb, a damaged header) and is not read.
constexpr qint64 MaxCalcEntryBytes = 4 * 1024 * 1024;

// The byte substitution of calculation files and mask backups. Applying it
// twice gives the input back.
QByteArray Reverse(const QByteArray &bytes);
