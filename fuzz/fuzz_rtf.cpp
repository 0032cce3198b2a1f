// Feeds arbitrary bytes to the RTF reader and lays the result out and draws
// it as a calculation sheet, header and footer included. Run:
//   /work/build-fuzz/fuzz_rtf -max_total_time=600 fuzz/corpus/rtf
#include "reports/MaskTemplate.h"
#include "reports/SheetRenderer.h"
#include "reports/rtf/RtfReader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument doc;
    RtfBands bands;
    RtfPageSetup page;
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    if (ReadRtfDocument(rtf, doc, &page, &bands) != RtfError::None)
        return 0;

    const SheetPage first = PageOfPaper(page.paper);
    const std::vector<SheetSection> laterSections = SplitSections(doc, first, page.laterSections);
    SheetRenderer renderer(doc, &bands);
    renderer.setPage(first);
    renderer.setLaterSections(&laterSections);
    const int pages = renderer.paginate();
    renderer.setPageCount(pages);
    renderer.blankPages();
    // The first and the last page are enough to draw every kind of content.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    renderer.renderPages(writer, pages > 1 ? QList<int>{1, pages} : QList<int>{1});
    return 0;
}
