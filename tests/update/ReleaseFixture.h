#pragma once

#include "LocalServer.h"

#include "repair/Repair.h"

// A signed release holding every file of an installation (each file's
// content is its path), served over plain HTTP on loopback.
struct ReleaseFixture
{
    QTemporaryDir keys;
    QTemporaryDir release;
    LocalServer server;

    bool make()
    {
        if (!MakeReleaseKeys(keys.path()))
            return false;
        for (const RepairFile &file : ListOfFiles())
            if (!WriteAll(release.filePath(file.relativePath), file.relativePath.toUtf8()))
                return false;
        server.root = release.path();
        return SignRelease(release.path(), keys.filePath(QStringLiteral("release.key"))) && server.start();
    }
    RepairSource source() const
    {
        return {server.base(QStringLiteral("http")), ReadAll(keys.filePath(QStringLiteral("release.pub")))};
    }
};

// Puts every file of an installation in place except those named.
inline bool InstallAllBut(const QString &programFolder, const QString &homePath, const QStringList &missing)
{
    for (const RepairFile &file : ListOfFiles()) {
        if (missing.contains(file.relativePath))
            continue;
        const QString folder = file.perUser ? homePath : programFolder;
        if (!WriteAll(folder + file.relativePath, "installed"))
            return false;
    }
    return true;
}
