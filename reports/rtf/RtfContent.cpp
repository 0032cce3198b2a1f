/*
 * Records a stream of paragraph, text, image and table operations as variants, and replays them in
 * order into an RtfSink. Tables are held by unique_ptr and are moved out during replay, so
 * moveInto empties the list and a recording can be replayed only once.
 */
#include "reports/rtf/RtfContent.h"

#include "reports/rtf/RtfTable.h"

#include <algorithm>

RtfContent::RtfContent() = default;
RtfContent::~RtfContent() = default;
// Move-only, since table operations own their models.
RtfContent::RtfContent(RtfContent &&) noexcept = default;
RtfContent &RtfContent::operator=(RtfContent &&) noexcept = default;

void RtfContent::startParagraph(const QTextBlockFormat &block, const QTextCharFormat &chars)
{
    m_operations.emplace_back(StartParagraph{block, chars});
}

void RtfContent::endParagraph(const QTextBlockFormat &block)
{
    m_operations.emplace_back(EndParagraph{block});
}

void RtfContent::insertText(const QString &text, const QTextCharFormat &format)
{
    m_operations.emplace_back(Text{text, format});
}

void RtfContent::insertImage(const QTextImageFormat &format)
{
    m_operations.emplace_back(format);
}

void RtfContent::insertTable(std::unique_ptr<RtfTableModel> table)
{
    m_operations.emplace_back(std::move(table));
}

bool RtfContent::hasVisibleContent() const
{
    // Paragraph starts and ends alone count as nothing visible; any text operation, even an empty
    // one, or any image or table counts.
    return std::any_of(m_operations.begin(), m_operations.end(), [](const Operation &operation) {
        return !std::holds_alternative<StartParagraph>(operation) && !std::holds_alternative<EndParagraph>(operation);
    });
}

void RtfContent::moveInto(RtfSink &sink)
{
    for (Operation &operation : m_operations) {
        if (const auto *start = std::get_if<StartParagraph>(&operation))
            sink.startParagraph(start->block, start->chars);
        else if (const auto *end = std::get_if<EndParagraph>(&operation))
            sink.endParagraph(end->block);
        else if (const auto *text = std::get_if<Text>(&operation))
            sink.insertText(text->text, text->format);
        else if (const auto *image = std::get_if<QTextImageFormat>(&operation))
            sink.insertImage(*image);
        else
            sink.insertTable(std::move(std::get<std::unique_ptr<RtfTableModel>>(operation)));
    }
    // Cleared because the moved-from table entries no longer hold their tables.
    m_operations.clear();
}
