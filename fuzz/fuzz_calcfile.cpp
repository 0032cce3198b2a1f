// Feeds arbitrary bytes as a calculation file: reading a module's entry and
// its records, then saving the module into the same file. Run:
//   /work/build-fuzz/fuzz_calcfile -max_total_time=120 -dict=fuzz/calcfile.dict fuzz/corpus/calcfile
#include "core/CalcRecord.h"
#include "core/ZipArchive.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
// the seeds are saved as f.sprx from the volume-flow module
const QString EntryName = QStringLiteral("f.vstrom");

QString calculationFile()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("f.sprx"));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = calculationFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    QByteArray stored;
    ReadZipEntry(path, EntryName, MaxCalcEntryBytes, stored);
    QByteArray saved;
    for (const CalcRecord &record : CalcRecords(Reverse(stored)))
        saved += record.encode();

    // as saving does: replace the module's entry in whatever the file holds
    ZipArchive archive(path, ZipArchive::Mode::Update);
    if (archive.isOpen()) {
        for (const qint64 index : archive.find(EntryName))
            archive.remove(index);
        archive.add(EntryName, Reverse(saved), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)));
        archive.commit();
    }
    return 0;
}
