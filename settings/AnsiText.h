#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of the settings files and calculation records.
// Characters it lacks become question marks.
QByteArray EncodeAnsi(const QString &text);
QString DecodeAnsi(const QByteArray &bytes);

// Reads a whole text file: a byte-order mark selects its encoding, without
// one the bytes are ANSI.
QString DecodeTextFile(const QByteArray &bytes);
