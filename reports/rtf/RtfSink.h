#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>

#include <memory>

struct RtfTableModel;

// RTF lengths are twips; the document lays out in pixels of its layout device.
struct RtfUnits
{
    double dpi = 96;
    double pixels(double twips) const { return twips * dpi / 1440.0; }
};

// Receives the content of one text flow: the document body or one table cell.
// Paragraph formats are passed again at the end because RTF may change them
// anywhere inside the paragraph.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual void startParagraph(const QTextBlockFormat &block, const QTextCharFormat &chars) = 0;
    virtual void endParagraph(const QTextBlockFormat &block) = 0;
    virtual void insertText(const QString &text, const QTextCharFormat &format) = 0;
    virtual void insertImage(const QTextImageFormat &format) = 0;
    virtual void insertTable(std::unique_ptr<RtfTableModel> table) = 0;
};
