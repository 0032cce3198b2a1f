#pragma once

#include "core/CalcRecord.h"

#include <QByteArray>
#include <QString>

class FieldModel;

// Calculation files (.sprx): a ZIP archive with one entry per module. An
// entry holds one record per component of the module's frame, in component
// order, passed through Reverse.

inline const QString CalcFileFilter = QStringLiteral("Spaltrix Dateien (*.sprx)|*.sprx");
inline const QString CalcFileSuffix = QStringLiteral("sprx");

namespace CalcMessages {
inline const QString SaveFailed = QStringLiteral("Fehler beim Speichern");
inline const QString FileUnreadable = QStringLiteral("Fehler beim Lesen der Datei");
inline const QString LoadFailed = QStringLiteral("Fehler beim Laden");
}

// ".vstrom" and "Volumensstrom" for "FrameVolumenstrom"; empty for frames
// without an entry of their own (they use the file name without ".sprx").
QString CalcEntrySuffix(const QString &frameName);
QString CalcDisplayName(const QString &frameName);
QString CalcEntryName(const QString &frameName, const QString &path);

// What saving does when the file already holds the module's entry.
enum class ExistingEntry { Ask, Replace };

// The click handler behind every frame's BtnSave and BtnOpen (button is the
// component name); true when a file was chosen.
bool SaveOrOpenCalculation(FieldModel &fields, const QString &button);

bool SaveCalculation(const FieldModel &fields, const QString &path, ExistingEntry existing = ExistingEntry::Ask);
void LoadCalculation(FieldModel &fields, const QString &path);

// Adds or replaces the module's entry. Cancelling the replace question
// leaves the file as it was and still counts as done. The file is read and
// replaced under a lock (see LockedFile); one that may not be written,
// that is no regular file or that another writer changed meanwhile is left
// as it was and the call fails.
bool WriteCalcEntry(const QByteArray &data, const QString &frameName, const QString &path, bool substitute,
                    ExistingEntry existing = ExistingEntry::Ask);
enum class CalcEntryRead { Unavailable, Damaged, Complete };
// Reads the module's entry into data. Unavailable (with its message shown)
// when the file is unreadable or has no entry for the module; Damaged leaves
// in data what could be read, and the caller reports "Fehler beim Laden".
CalcEntryRead ReadCalcEntry(QByteArray &data, const QString &frameName, const QString &path, bool substitute);
