// Feeds arbitrary bytes as a calculation file: reading a module's entry and
// its records, then saving the module into the same archive. Run:
//   /work/build-fuzz/fuzz_calcfile -max_total_time=120 -dict=fuzz/calcfile.dict fuzz/corpus/calcfile
#include "core/CalcRecord.h"
#include "core/ZipArchive.h"

#include <QDateTime>

namespace {
// the seeds are saved as f.sprx from the volume-flow module
const QString EntryName = QStringLiteral("f.vstrom");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    QByteArray stored;
    ReadZipEntry(file, EntryName, MaxCalcEntryBytes, stored);
    QByteArray saved;
    for (const CalcRecord &record : CalcRecords(Reverse(stored)))
        saved += record.encode();

    // as saving does: replace the module's entry in whatever the file holds
    ZipArchive archive(file);
    if (archive.isOpen()) {
        for (const qint64 index : archive.find(EntryName))
            archive.remove(index);
        archive.add(EntryName, Reverse(saved), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)));
        archive.commit();
    }
    return 0;
}
