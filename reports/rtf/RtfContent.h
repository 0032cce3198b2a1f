#pragma once

#include "reports/rtf/RtfSink.h"

#include <variant>
#include <vector>

// The recorded content of a table cell. A table row is only complete at
// \row, so cells are kept until the table's column grid is known.
class RtfContent final : public RtfSink
{
public:
    RtfContent();
    ~RtfContent() override;
    RtfContent(RtfContent &&) noexcept;
    RtfContent &operator=(RtfContent &&) noexcept;

    void startParagraph(const QTextBlockFormat &block, const QTextCharFormat &chars) override;
    void endParagraph(const QTextBlockFormat &block) override;
    void insertText(const QString &text, const QTextCharFormat &format) override;
    void insertImage(const QTextImageFormat &format) override;
    void insertTable(std::unique_ptr<RtfTableModel> table) override;

    bool isEmpty() const { return m_operations.empty(); }
    // True when there is more than empty paragraphs.
    bool hasVisibleContent() const;
    // Plays the content into sink; the content is empty afterwards.
    void moveInto(RtfSink &sink);

private:
    struct StartParagraph
    {
        QTextBlockFormat block;
        QTextCharFormat chars;
    };
    struct EndParagraph
    {
        QTextBlockFormat block;
    };
    struct Text
    {
        QString text;
        QTextCharFormat format;
    };
    using Operation = std::variant<StartParagraph, EndParagraph, Text, QTextImageFormat,
                                   std::unique_ptr<RtfTableModel>>;

    std::vector<Operation> m_operations;
};
