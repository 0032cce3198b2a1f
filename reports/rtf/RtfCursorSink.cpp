#include "reports/rtf/RtfCursorSink.h"

#include "reports/rtf/RtfTable.h"

#include <QTextBlock>

void RtfCursorSink::startParagraph(const QTextBlockFormat &block, const QTextCharFormat &chars)
{
    if (m_blockUnused) {
        // In a table cell, the block's char format is the cell's format
        // (spans included), so it is left alone.
        m_cursor.setBlockFormat(block);
        m_blockUnused = false;
    } else {
        m_cursor.insertBlock(block, chars);
    }
}

void RtfCursorSink::endParagraph(const QTextBlockFormat &block)
{
    m_cursor.setBlockFormat(block);
}

void RtfCursorSink::insertText(const QString &text, const QTextCharFormat &format)
{
    m_cursor.insertText(text, format);
}

void RtfCursorSink::insertImage(const QTextImageFormat &format)
{
    m_cursor.insertImage(format);
}

void RtfCursorSink::insertTable(std::unique_ptr<RtfTableModel> table)
{
    // Qt keeps a block after every table; the next paragraph uses it.
    m_cursor = WriteTable(std::move(*table), m_cursor, m_units);
    m_blockUnused = true;
}

int RtfCursorSink::nextParagraphPosition() const
{
    const QTextBlock block = m_cursor.block();
    return m_blockUnused ? block.position() : block.position() + block.length();
}
