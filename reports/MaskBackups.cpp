/*
 * Copies the standard mask templates between their backups in DataFolder and their places in
 * MaskFolder, passing each file's bytes through Reverse on the way. RestoreDefaultMasks also
 * updates the mask table as each file is restored. Every function returns a German message naming
 * the failing file, or an empty string on success.
 */
#include "reports/MaskBackups.h"

#include "core/CalcRecord.h"
#include "core/Folders.h"
#include "core/RegularFile.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Only a missing file gets its own text; every other read error gets the same "cannot be read"
// message.
QString ReadFailure(const QString &path, RegularFileError error)
{
    const QString name = QDir::toNativeSeparators(path);
    if (error == RegularFileError::Missing)
        return QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(name);
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(name);
}

}

QString CopySubstituted(const QString &from, const QString &to)
{
    // Any read failure returns here, before the target folder or file is touched.
    const RegularFileContent source = ReadRegularFile(from, TemplateFileLimit);
    if (!source.ok())
        return ReadFailure(from, source.error);
    // If the folder cannot be created, the open below fails and the write message reports it.
    QDir().mkpath(QFileInfo(to).absolutePath());
    QSaveFile target(to);
    const QByteArray bytes = Reverse(source.bytes);
    // QSaveFile replaces the target only on commit, so a short write or a failed commit leaves the
    // old target as it was.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(to));
    return QString();
}

QString RestoreQuestion()
{
    QString text = QStringLiteral("Folgende Masken werden wiederhergestellt:\n");
    for (const DefaultMask &mask : DefaultMasks())
        text += QStringLiteral("/Masken/") + mask.templateFile + QLatin1Char('\n');
    return text + QStringLiteral("Existierende Dateien werden überschrieben!\nFortfahren?");
}

QString RestoreDefaultMasks(MaskTable &table)
{
    // The existing entry for the same path is removed before the new one is appended, so a
    // restored template moves to the end of the list instead of appearing twice.
    for (const DefaultMask &mask : DefaultMasks()) {
        const QString location = MaskFolder() + mask.templateFile;
        const QString failure = CopySubstituted(DataFolder() + mask.backupFile, location);
        // Templates restored before the failure stay on disk and in the table.
        if (!failure.isEmpty())
            return failure;
        table.removeLocation(location);
        table.append({mask.name, mask.group, location});
    }
    return QString();
}

QString WriteDefaultMaskBackups()
{
    for (const DefaultMask &mask : DefaultMasks()) {
        const QString failure = CopySubstituted(MaskFolder() + mask.templateFile, DataFolder() + mask.backupFile);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}
