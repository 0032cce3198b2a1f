#include "core/LockedFile.h"

#include "core/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace {

// Saving takes milliseconds; a writer that holds the lock longer hangs.
constexpr int LockWaitMs = 5000;

const QString LockSuffix = QStringLiteral(".spaltrix-lock");
// "Auftrag.sprx.spaltrix-k3x9q2.tmp": the file's name comes first, so that
// what a killed writer left is found again by the next one.
const QString TemporaryInfix = QStringLiteral(".spaltrix-");
const QString TemporarySuffix = QStringLiteral(".tmp");
constexpr int TagLength = 6;
const QString TagCharacters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");

// The file a path names, through symbolic links; empty for a link without target.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// Without any write permission a file counts as protected also for users
// whom the system would let write it anyway.
bool writeProtected(const QString &path)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo info(path);
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

QString temporaryName(const QString &target)
{
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += TagCharacters.at(QRandomGenerator::global()->bounded(int(TagCharacters.size())));
    return target + TemporaryInfix + tag + TemporarySuffix;
}

// With the lock held nobody else writes the file, so every temporary file
// of it was left by a writer that died.
void removeStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QRegularExpression stale(u'^' + QRegularExpression::escape(info.fileName() + TemporaryInfix)
                                   + QStringLiteral("[a-z0-9]{%1}").arg(TagLength)
                                   + QRegularExpression::escape(TemporarySuffix) + u'$');
    QDir folder = info.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (stale.match(name).hasMatch())
            folder.remove(name);
}

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

} // namespace

LockedFile::LockedFile(const QString &path, qint64 limit) : m_target(targetOf(path)), m_limit(limit)
{
    if (m_target.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(m_target + LockSuffix);
    if (!m_lock->tryLock(LockWaitMs))
        return;
    removeStaleTemporaries(m_target);
    const RegularFileContent file = ReadRegularFile(m_target, limit);
    if (file.error == RegularFileError::Missing) {
        m_open = true;
        return;
    }
    if (!file.ok() || writeProtected(m_target))
        return;
    m_existed = true;
    m_contents = file.bytes;
    m_open = true;
}

LockedFile::~LockedFile()
{
    if (m_written)
        m_temporary.remove();
}

bool LockedFile::write(const QByteArray &bytes)
{
    if (!m_open || m_written)
        return false;
    m_temporary.setFileName(temporaryName(m_target));
    if (!m_temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    m_written = true;
    constexpr auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (m_existed && !m_temporary.setPermissions(QFileInfo(m_target).permissions() & modeBits))
        return false;
    return m_temporary.write(bytes) == bytes.size() && m_temporary.flush();
}

bool LockedFile::commit()
{
    if (!m_written)
        return false;
    m_temporary.close();
    const RegularFileContent now = ReadRegularFile(m_target, m_limit);
    const bool unchanged = m_existed ? now.ok() && now.bytes == m_contents
                                     : now.error == RegularFileError::Missing;
    if (!unchanged || !replaceFile(m_temporary.fileName(), m_target))
        return false;
    m_written = false;
    return true;
}
