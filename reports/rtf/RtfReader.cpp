#include "reports/rtf/RtfReader.h"

#include "reports/DocumentUnits.h"
#include "reports/rtf/RtfParser.h"

#include <QFile>

namespace {

bool LooksLikeRtf(const QByteArray &data)
{
    return data.trimmed().startsWith("{\\rtf");
}

} // namespace

bool ReadRtf(const QByteArray &rtf, QTextDocument &doc, RtfPageSetup *page)
{
    doc.clear();
    if (page)
        *page = RtfPageSetup{};
    if (!LooksLikeRtf(rtf))
        return false;

    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    RtfParser parser(doc, RtfUnits{DocumentUnitsPerInch()});
    parser.parse(rtf);
    doc.setUndoRedoEnabled(undo);
    if (page)
        *page = parser.pageSetup();
    return true;
}

bool ReadRtfFile(const QString &path, QTextDocument &doc, RtfPageSetup *page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        doc.clear();
        if (page)
            *page = RtfPageSetup{};
        return false;
    }
    return ReadRtf(file.readAll(), doc, page);
}
