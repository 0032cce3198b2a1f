/*
 * Unpacks an update ZIP in two passes. First, every entry's name, link flag and declared size is
 * checked against the limits. Then the entries are written into a fresh temporary folder beside
 * the destination, which takes the destination's place only after every entry is written. Any
 * failure returns false; the staging folder removes itself on scope exit unless the final rename
 * succeeded.
 */
#include "update/UpdatePackage.h"

#include "core/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Rejects empty, absolute, backslashed, drive-like or NUL-containing names. It then rejects any
// "." or ".." component: "a/../b" fails, while "dir/" splits into "dir" and "" and passes as a
// directory entry.
bool safeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

bool acceptable(const QList<ZipArchive::Entry> &entries, const UnpackLimits &limits)
{
    // An empty archive is refused as well as one with too many entries.
    if (entries.isEmpty() || entries.size() > limits.maxEntries)
        return false;
    qint64 total = 0;
    for (const ZipArchive::Entry &entry : entries) {
        // These are the archive's declared sizes; extract reads each entry again with maxEntrySize
        // as a cap.
        if (!safeName(entry.name) || entry.symbolicLink || entry.size < 0 || entry.size > limits.maxEntrySize)
            return false;
        total += entry.size;
        // The running total is checked after each entry, so the first entry that pushes the total
        // over the limit refuses the package.
        if (total > limits.maxTotalSize)
            return false;
    }
    return true;
}

bool extract(const ZipArchive &archive, const QList<ZipArchive::Entry> &entries, const QString &root,
             qint64 maxEntrySize)
{
    // The trailing slash keeps the prefix test from accepting a sibling such as root-x when root
    // is the base.
    const QString base = QDir::cleanPath(root) + QLatin1Char('/');
    for (qint64 index = 0; index < entries.size(); ++index) {
        const ZipArchive::Entry &entry = entries[index];
        const QString target = QDir::cleanPath(base + entry.name);
        if (!target.startsWith(base))
            return false;
        // A name ending in "/" is a directory entry; it is created and has no data.
        if (entry.name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        QByteArray data;
        if (!archive.read(index, maxEntrySize, data) || !QDir().mkpath(QFileInfo(target).path()))
            return false;
        QFile out(target);
        // NewOnly fails when the file already exists, so two entries with the same name refuse the
        // whole package.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(data) != data.size())
            return false;
        if (entry.executable)
            out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                               | QFileDevice::ExeOther);
    }
    return true;
}

} // namespace

bool UnpackUpdatePackage(const QByteArray &package, const QString &folder, const UnpackLimits &limits)
{
    const ZipArchive archive(package);
    const auto entries = archive.entries();
    if (!entries || !acceptable(*entries, limits))
        return false;

    // unpacked beside the folder first, so a failure halfway leaves nothing behind
    const QString target = QDir::cleanPath(folder);
    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return false;
    QTemporaryDir staging(parent + QStringLiteral("/update-XXXXXX"));
    if (!staging.isValid() || !extract(archive, *entries, staging.path(), limits.maxEntrySize))
        return false;
    // A waiting older update is deleted only after the new one is complete in staging.
    if (QFileInfo::exists(target) && !QDir(target).removeRecursively())
        return false;
    if (!QDir().rename(staging.path(), target))
        return false;
    // After the rename the staging path no longer exists, so auto-removal is turned off.
    staging.setAutoRemove(false);
    return true;
}
