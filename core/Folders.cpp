/*
 * Keeps the per-user program folders in one file-level value that SetFolderPaths fills and Folders
 * hands out, and prepares them on a first start. FirstRunSetup moves or copies each installation
 * folder that the user lacks into the app folder, and points all paths back at the installation if
 * any transfer fails. It then rewrites the mask paths stored in data0 and data1 by decoding,
 * editing and re-encoding each file. The paths must be set before FirstRunSetup runs, because it
 * reads them.
 */
#include "core/Folders.h"

#include "core/RegularFile.h"
#include "settings/AnsiText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace {

// Empty until SetFolderPaths runs; every reader sees it through Folders().
FolderPaths paths;

const QStringList InstallationFolders = {QStringLiteral("Datenbanken"), QStringLiteral("data"),
                                         QStringLiteral("Masken")};

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Rebuilds each entry of source under target at the same relative path; the first failed directory
// or file copy ends it and leaves what was already copied.
bool copyTree(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir sourceDir(source);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = target + QLatin1Char('/') + sourceDir.relativeFilePath(from);
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(to) : QFile::copy(from, to);
        if (!ok)
            return false;
    }
    return true;
}

// A rename is tried first; when it fails, for example across volumes, the tree is copied and the
// source stays in place.
bool moveOrCopy(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    return QDir().rename(source, target) || copyTree(source, target);
}

// Only a regular settings file is rewritten: a FIFO or a device in its
// place would block the start or never end.
void rewriteFile(const QString &path, const std::function<void(QString &)> &rewrite)
{
    const RegularFileContent file = ReadRegularFile(path, SettingsFileLimit);
    if (!file.ok())
        return;
    QString text = DecodeTextFile(file.bytes);
    rewrite(text);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(EncodeAnsi(text));
        // QSaveFile replaces the file only on commit, so a failed write keeps the old contents.
        out.commit();
    }
}

// Matched without case, so ".\masken\" is found as well.
const QString InstalledMaskPrefix = QStringLiteral(".\\Masken\\");

}

const FolderPaths &Folders()
{
    return paths;
}

void SetFolderPaths(const QString &appFolder)
{
    paths.app = withSeparator(QDir::fromNativeSeparators(appFolder));
    paths.database = paths.app + QStringLiteral("Datenbanken/");
    paths.data = paths.app + QStringLiteral("data/");
    paths.mask = paths.app + QStringLiteral("Masken/");
}

void SetUpFolderPaths(const QString &home)
{
    const QString roaming = home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                           : home;
    SetFolderPaths(QDir::fromNativeSeparators(roaming) + QStringLiteral("/Spaltrix/"));
}

bool FirstRunSetup(const QString &programFolder)
{
    const QString installation = withSeparator(QDir::fromNativeSeparators(programFolder));
    bool ok = true;
    for (const QString &name : InstallationFolders) {
        const QString source = installation + name;
        // A folder the user already has is never overwritten; writing "&& ok" last still tries
        // every folder after a failure.
        if (!QDir(paths.app + name).exists() && QDir(source).exists())
            ok = moveOrCopy(source, paths.app + name) && ok;
    }
    if (!ok)
        SetFolderPaths(installation);

    // Read after a possible fallback, so it may name the installation's mask folder.
    const QString maskFolder = paths.mask;
    // Turns relative mask entries into absolute ones: ".\Masken\A.rtf" becomes the mask folder
    // followed by "A.rtf".
    rewriteFile(paths.data + QStringLiteral("data0"), [&](QString &text) {
        text.replace(InstalledMaskPrefix, maskFolder, Qt::CaseInsensitive);
    });
    // Strips both the relative prefix and the absolute folder, leaving bare file names.
    rewriteFile(paths.data + QStringLiteral("data1"), [&](QString &text) {
        text.remove(InstalledMaskPrefix, Qt::CaseInsensitive);
        text.remove(maskFolder, Qt::CaseInsensitive);
    });
    return true;
}
