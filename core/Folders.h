#pragma once

#include <QString>

// The per-user program folders, each ending in the directory separator.
// Set once at start; every other part reads them.
struct FolderPaths
{
    QString app;      // AppFolder: TLS files of the database, "update"
    QString database; // DatabaseFolder: the embedded reference database
    QString data;     // DataFolder: data0, data1, backups of the standard masks
    QString mask;     // MaskFolder: the RTF mask templates
};

const FolderPaths &Folders();
inline QString AppFolder() { return Folders().app; }
inline QString DatabaseFolder() { return Folders().database; }
inline QString DataFolder() { return Folders().data; }
inline QString MaskFolder() { return Folders().mask; }

// home: the roaming application-data folder; empty means the platform's.
void SetUpFolderPaths(const QString &home = QString());
void SetFolderPaths(const QString &appFolder);

// Moves (or, where the installation may not be changed, copies) the
// installation's "Datenbanken", "data" and "Masken" into AppFolder when the
// per-user folder is missing, falls back to the program folder when that
// fails, and rewrites the mask paths of data0/data1. Always true.
bool FirstRunSetup(const QString &programFolder);
