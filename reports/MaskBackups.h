#pragma once

#include <QString>

class MaskTable;

// Copies a file through the byte substitution of the calculation files. The
// target is replaced only once it is written whole. Returns the message that
// names the failing file, empty on success.
QString CopySubstituted(const QString &from, const QString &to);

// The question before restoring, listing every standard template.
QString RestoreQuestion();

// Writes each standard template from its backup in DataFolder into
// MaskFolder, in table order, and moves its entry to the end of the list.
// Stops at the first failure and returns its message; what was restored stays.
QString RestoreDefaultMasks(MaskTable &table);

// Writes the backups of the standard templates; stops at the first failure.
QString WriteDefaultMaskBackups();
