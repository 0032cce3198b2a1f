#pragma once

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <memory>

// Changes a file by reading it whole and putting a new one in its place,
// under an advisory lock beside it: programs that change the same file take
// turns, so none writes back what it read before another one's change. A
// symbolic link stays and the file it leads to is replaced.
class LockedFile
{
public:
    // Waits a few seconds for another writer. Not open when the path is a
    // link without target, no regular file, write-protected, larger than
    // limit, or still locked.
    LockedFile(const QString &path, qint64 limit);
    ~LockedFile(); // removes a temporary file that was not committed, then unlocks
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    bool isOpen() const { return m_open; }
    // The file as read after locking; empty when it does not exist yet.
    const QByteArray &contents() const { return m_contents; }

    // Writes the new contents into a temporary file beside the file ...
    bool write(const QByteArray &bytes);
    // ... which then takes the file's place, unless the file changed since
    // it was read (a writer that ignores the lock).
    bool commit();

private:
    QString m_target;
    qint64 m_limit;
    std::unique_ptr<QLockFile> m_lock;
    bool m_open = false;
    bool m_existed = false;
    QByteArray m_contents;
    QFile m_temporary;
    bool m_written = false; // the temporary file exists
};
