// Feeds arbitrary bytes to the RTF reader. Run:
//   /work/build-fuzz/fuzz_rtf -max_total_time=120 fuzz/corpus/rtf
#include "reports/rtf/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument doc;
    RtfPageSetup page;
    ReadRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), doc, &page);
    return 0;
}
