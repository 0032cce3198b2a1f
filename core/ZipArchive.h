#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct zip;

// A ZIP archive on disk, read or changed through libzip. Changes are written
// to a temporary file that replaces the archive only when commit() succeeds,
// so a failed write leaves the old file as it was.
class ZipArchive
{
public:
    enum class Mode {
        Read,
        Update // creates the archive when the file does not exist; never overwrites a file that is not a ZIP archive
    };

    ZipArchive(const QString &path, Mode mode);
    ~ZipArchive(); // discards what was not committed
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool isOpen() const { return m_archive != nullptr; }

    // The entries whose names equal name, ignoring the case of A to Z only.
    QList<qint64> find(const QString &name) const;

    // Appends the entry's data to data. Fails on a damaged entry, on one
    // larger than limit and on one larger than its headers state; data then
    // holds what was read before the failure.
    bool read(qint64 index, qint64 limit, QByteArray &data) const;

    bool remove(qint64 index);
    // Deflate, the name in UTF-8 with the language-encoding flag.
    bool add(const QString &name, const QByteArray &data, const QDateTime &modified);
    bool commit();

private:
    zip *m_archive = nullptr;
    QList<QByteArray> m_added; // libzip reads added data only when it commits
};

enum class ZipEntryRead { Complete, FileUnreadable, Missing, Damaged };

// Reads the first entry of the archive at path named like name (the case of
// A to Z ignored), at most limit bytes. Damaged leaves in data what could be read.
ZipEntryRead ReadZipEntry(const QString &path, const QString &name, qint64 limit, QByteArray &data);
