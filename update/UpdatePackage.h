#pragma once

#include <QByteArray>
#include <QString>

// Limits that keep a hostile package from filling the disk.
struct UnpackLimits
{
    qint64 maxEntries = 10000;
    qint64 maxEntrySize = 512LL * 1024 * 1024;
    qint64 maxTotalSize = 1024LL * 1024 * 1024;
};

// Unpacks the ZIP package into folder (AppFolder/update), replacing what
// waits there. All or nothing: an entry with an absolute path, "..", a
// drive, a symbolic link or a name leaving the folder, a size beyond the
// limits or a damaged archive refuses the whole package and leaves folder
// as it was.
bool UnpackUpdatePackage(const QByteArray &package, const QString &folder, const UnpackLimits &limits = {});
