/*
 * Wraps a libzip archive opened on an in-memory buffer source that libzip owns. Lookups and
 * bounded reads work on the open archive. Removals and additions are only staged until commit
 * closes the archive, which writes it back into that same source; commit then reads the source out
 * as new bytes. ReadZipEntry puts opening, case-folded lookup and one bounded read together for a
 * caller that needs a single file.
 */
#include "core/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
bool equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    // Only A to Z are folded, by adding 32, so Ä and ä stay different, and names match only when
    // every code unit pairs up.
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](QChar x, QChar y) { return lower(x) == lower(y); });
}
}

ZipArchive::ZipArchive(const QByteArray &bytes)
{
    // libzip owns a copy: when it rewrites the buffer it frees the parts it replaced
    void *copy = std::malloc(size_t(std::max<qsizetype>(bytes.size(), 1)));
    if (!copy)
        return;
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    zip_error_t error;
    zip_error_init(&error);
    // The 1 hands the copy to the source to free; only when creation fails does it have to be
    // freed by hand.
    m_source = zip_source_buffer_create(copy, zip_uint64_t(bytes.size()), 1, &error);
    if (!m_source) {
        std::free(copy);
    } else {
        // ZIP_CHECKCONS rejects inconsistent archives; ZIP_CREATE lets a zero-length buffer open
        // as a new, empty archive.
        m_archive = zip_open_from_source(m_source, ZIP_CHECKCONS | ZIP_CREATE, &error);
        if (m_archive) {
            zip_source_keep(m_source); // the changed archive is read back from it after closing
        } else {
            // A failed open leaves the source with the caller, so it is freed here and m_source
            // cleared so the destructor does not free it again.
            zip_source_free(m_source);
            m_source = nullptr;
        }
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive()
{
    // Discarded, never closed, so changes not committed are dropped; the extra source reference is
    // released after it.
    if (m_archive)
        zip_discard(m_archive);
    if (m_source)
        zip_source_free(m_source);
}

QList<qint64> ZipArchive::find(const QString &name) const
{
    QList<qint64> found;
    if (!m_archive)
        return found;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    // Every entry is scanned, so all entries with the same folded name come back, in index order.
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *entryName = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (entryName && equalIgnoringAsciiCase(QString::fromUtf8(entryName), name))
            found << index;
    }
    return found;
}

std::optional<QList<ZipArchive::Entry>> ZipArchive::entries() const
{
    if (!m_archive)
        return std::nullopt;
    QList<Entry> result;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // One entry without stat, name, size or external attributes fails the whole list instead
        // of being skipped.
        if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE)
            || zip_file_get_external_attributes(m_archive, zip_uint64_t(index), 0, &system, &attributes) != 0)
            return std::nullopt;
        Entry entry;
        entry.name = QString::fromUtf8(zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS));
        entry.size = qint64(stat.size);
        if (system == ZIP_OPSYS_UNIX) {
            // The Unix mode sits in the high 16 bits: 0170000 masks the file type, 0120000 is a
            // link, 0111 any execute bit. Attributes 0xA1FF0000 give mode 0120777, a link that is
            // also executable. Entries from other systems keep both flags false.
            const zip_uint32_t mode = attributes >> 16;
            entry.symbolicLink = (mode & 0170000) == 0120000;
            entry.executable = (mode & 0111) != 0;
        }
        result << entry;
    }
    return result;
}

bool ZipArchive::read(qint64 index, qint64 limit, QByteArray &data) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stated size is checked against limit before any byte is read, so an oversized entry
    // appends nothing.
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(limit))
        return false;
    zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!file)
        return false;
    // read in pieces and never beyond the stated size, whatever the data holds
    char piece[16384];
    qint64 room = qint64(stat.size);
    zip_int64_t got = 0;
    // More data than stated is cut off: stated 10, a first read of 12 appends 10 and breaks with
    // got greater than room, so complete is false.
    while ((got = zip_fread(file, piece, sizeof piece)) > 0) {
        data.append(piece, std::min<qint64>(got, room));
        if (got > room)
            break;
        room -= got;
    }
    // A read error (got below zero) or a short stream (room left over) also counts as incomplete.
    const bool complete = got == 0 && room == 0;
    // zip_fclose is evaluated first, so the file is closed on every path, and an error it reports
    // also fails the read.
    return zip_fclose(file) == 0 && complete;
}

bool ZipArchive::remove(qint64 index)
{
    // Only marks the entry; the archive changes when commit closes it.
    return zip_delete(m_archive, zip_uint64_t(index)) == 0;
}

bool ZipArchive::add(const QString &name, const QByteArray &data, const QDateTime &modified)
{
    m_added << data;
    const QByteArray &kept = m_added.constLast();
    // The pointer comes from the list's copy, not from the argument; with freep 0 the source only
    // points at it.
    zip_source_t *source = zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // On failure the archive has not taken the source, so it is freed here; on success the archive
    // owns it.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // A failure to set compression or time leaves the entry added, yet add reports false.
    return zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) == 0
        && zip_file_set_mtime(m_archive, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0) == 0;
}

std::optional<QByteArray> ZipArchive::commit()
{
    // zip_close writes the new archive into m_source; a failed close is discarded, and either way
    // m_archive is cleared, so the object is closed after commit.
    const bool written = zip_close(m_archive) == 0;
    if (!written)
        zip_discard(m_archive);
    m_archive = nullptr;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The source kept alive in the constructor now holds the written archive and is read back
    // whole.
    if (!written || zip_source_stat(m_source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || zip_source_open(m_source) != 0)
        return std::nullopt;
    QByteArray archive(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(m_source, archive.data(), stat.size);
    zip_source_close(m_source);
    // A short read gives none, never a partial archive.
    if (got != zip_int64_t(stat.size))
        return std::nullopt;
    return archive;
}

ZipEntryRead ReadZipEntry(const QByteArray &bytes, const QString &name, qint64 limit, QByteArray &data)
{
    const ZipArchive archive(bytes);
    if (!archive.isOpen())
        return ZipEntryRead::NoArchive;
    const QList<qint64> found = archive.find(name);
    if (found.isEmpty())
        return ZipEntryRead::Missing;
    // Only the first match is read, even when several entries share the name up to case.
    return archive.read(found.constFirst(), limit, data) ? ZipEntryRead::Complete : ZipEntryRead::Damaged;
}
