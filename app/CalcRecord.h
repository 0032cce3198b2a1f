#pragma once

#include <QByteArray>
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

// The byte substitution of calculation files and mask backups. Applying it
// twice gives the input back.
QByteArray Reverse(const QByteArray &bytes);
