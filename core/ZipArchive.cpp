#include "core/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <algorithm>

namespace {
bool equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](QChar x, QChar y) { return lower(x) == lower(y); });
}
}

ZipArchive::ZipArchive(const QString &path, Mode mode)
{
    const int flags = ZIP_CHECKCONS | (mode == Mode::Read ? ZIP_RDONLY : ZIP_CREATE);
    int error = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), flags, &error);
}

ZipArchive::~ZipArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

QList<qint64> ZipArchive::find(const QString &name) const
{
    QList<qint64> found;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *entryName = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (entryName && equalIgnoringAsciiCase(QString::fromUtf8(entryName), name))
            found << index;
    }
    return found;
}

bool ZipArchive::read(qint64 index, qint64 limit, QByteArray &data) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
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
    while ((got = zip_fread(file, piece, sizeof piece)) > 0) {
        data.append(piece, std::min<qint64>(got, room));
        if (got > room)
            break;
        room -= got;
    }
    const bool complete = got == 0 && room == 0;
    return zip_fclose(file) == 0 && complete;
}

bool ZipArchive::remove(qint64 index)
{
    return zip_delete(m_archive, zip_uint64_t(index)) == 0;
}

bool ZipArchive::add(const QString &name, const QByteArray &data, const QDateTime &modified)
{
    m_added << data;
    const QByteArray &kept = m_added.constLast();
    zip_source_t *source = zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) == 0
        && zip_file_set_mtime(m_archive, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0) == 0;
}

bool ZipArchive::commit()
{
    const bool written = zip_close(m_archive) == 0;
    if (!written)
        zip_discard(m_archive);
    m_archive = nullptr;
    return written;
}

ZipEntryRead ReadZipEntry(const QString &path, const QString &name, qint64 limit, QByteArray &data)
{
    const ZipArchive archive(path, ZipArchive::Mode::Read);
    if (!archive.isOpen())
        return ZipEntryRead::FileUnreadable;
    const QList<qint64> found = archive.find(name);
    if (found.isEmpty())
        return ZipEntryRead::Missing;
    return archive.read(found.constFirst(), limit, data) ? ZipEntryRead::Complete : ZipEntryRead::Damaged;
}
