#pragma once

#include "reports/rtf/RtfSink.h"

#include <QTextCursor>

// Writes content at a cursor that stands in an empty block (a fresh
// document or table cell): the first paragraph takes that block.
class RtfCursorSink final : public RtfSink
{
public:
    RtfCursorSink(const QTextCursor &cursor, RtfUnits units) : m_cursor(cursor), m_units(units) {}

    void startParagraph(const QTextBlockFormat &block, const QTextCharFormat &chars) override;
    void endParagraph(const QTextBlockFormat &block) override;
    void insertText(const QString &text, const QTextCharFormat &format) override;
    void insertImage(const QTextImageFormat &format) override;
    void insertTable(std::unique_ptr<RtfTableModel> table) override;

    // Where the next paragraph will begin in the document.
    int nextParagraphPosition() const;

private:
    QTextCursor m_cursor;
    RtfUnits m_units;
    bool m_blockUnused = true;
};
