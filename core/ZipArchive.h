#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct zip;
struct zip_source;

// A ZIP archive held in memory, read or changed through libzip. The caller
// reads and writes the file, so that it decides how the file is replaced.
class ZipArchive
{
public:
    // Empty bytes start a new archive; bytes that are no ZIP archive leave it closed.
    explicit ZipArchive(const QByteArray &bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool isOpen() const { return m_archive != nullptr; }

    // The entries whose names equal name, ignoring the case of A to Z only.
    QList<qint64> find(const QString &name) const;

    struct Entry
    {
        QString name;
        qint64 size = 0;          // as its headers state it
        bool symbolicLink = false; // made on a Unix system as a link
        bool executable = false;   // made on a Unix system with an execute bit
    };
    // Every entry in index order; none for a damaged directory.
    std::optional<QList<Entry>> entries() const;

    // Appends the entry's data to data. Fails on a damaged entry, on one
    // larger than limit and on one larger than its headers state; data then
    // holds what was read before the failure.
    bool read(qint64 index, qint64 limit, QByteArray &data) const;

    bool remove(qint64 index);
    // Deflate, the name in UTF-8 with the language-encoding flag.
    bool add(const QString &name, const QByteArray &data, const QDateTime &modified);
    // The whole archive with its changes and a new central directory.
    std::optional<QByteArray> commit();

private:
    zip_source *m_source = nullptr;
    zip *m_archive = nullptr;
    QList<QByteArray> m_added; // libzip reads added data only when it commits
};

enum class ZipEntryRead { Complete, NoArchive, Missing, Damaged };

// Reads the first entry of the archive named like name (the case of A to Z
// ignored), at most limit bytes. Damaged leaves in data what could be read.
ZipEntryRead ReadZipEntry(const QByteArray &archive, const QString &name, qint64 limit, QByteArray &data);
