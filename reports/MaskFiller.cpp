#include "reports/MaskFiller.h"

#include "reports/DocumentUnits.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

QColor FromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// "%bed%" has the colour marker "%c_bed%" and the verdict marker "%t_bed%".
QString Marker(const QString &prefix, const QString &name)
{
    return prefix + name.mid(1);
}

void ShadeCell(const QTextCursor &cursor, quint32 color)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return;
    QTextTableCell cell = table->cellAt(cursor);
    QTextCharFormat format = cell.format();
    format.setBackground(FromBgr(color));
    cell.setFormat(format);
}

// Puts text in place of the selection, in the format of its first character.
void ReplaceSelection(QTextCursor &selection, const QString &text)
{
    QTextCursor first(selection.document());
    first.setPosition(selection.selectionStart() + 1);
    selection.insertText(text, first.charFormat());
}

// Replaces the placeholder in one paragraph, last occurrence first: the
// positions found in the paragraph's text stay valid, a value that contains
// its own placeholder is not searched again, and a huge paragraph is read
// once, not once per occurrence.
int ReplaceInBlock(QTextDocument &doc, const QTextBlock &block, const QString &placeholder, const QString &text,
                   const std::function<void(const QTextCursor &)> &afterEach)
{
    const QString blockText = block.text();
    QList<qsizetype> found;
    for (qsizetype at = 0; (at = blockText.indexOf(placeholder, at, Qt::CaseInsensitive)) >= 0;
         at += placeholder.size())
        found << at;
    const int start = block.position();
    for (auto at = found.crbegin(); at != found.crend(); ++at) {
        QTextCursor selection(&doc);
        selection.setPosition(start + int(*at));
        selection.setPosition(start + int(*at + placeholder.size()), QTextCursor::KeepAnchor);
        ReplaceSelection(selection, text);
        if (afterEach)
            afterEach(selection);
    }
    return int(found.size());
}

// Searching is the slow part of filling a sheet. Only the paragraphs that
// hold a percent sign when filling begins can hold a placeholder, and a
// replacement changes nothing outside its own paragraph; only a value that
// brings a percent sign along makes every paragraph worth searching again.
class PlaceholderScope
{
public:
    PlaceholderScope(QTextDocument &doc, const ReportList &variables) : m_doc(doc)
    {
        m_everywhere = std::any_of(variables.begin(), variables.end(), [](const TVariablen &variable) {
            return variable.VarValue.contains(QLatin1Char('%'));
        });
        for (QTextBlock block = doc.begin(); block.isValid() && !m_everywhere; block = block.next()) {
            if (block.text().contains(QLatin1Char('%')))
                m_blocks << block;
        }
    }

    void replace(const QString &placeholder, const QString &text,
                 const std::function<void(const QTextCursor &)> &afterEach = {})
    {
        if (m_everywhere) {
            ReplacePlaceholder(m_doc, placeholder, text, afterEach);
            return;
        }
        for (const QTextBlock &block : std::as_const(m_blocks))
            ReplaceInBlock(m_doc, block, placeholder, text, afterEach);
    }

private:
    QTextDocument &m_doc;
    QList<QTextBlock> m_blocks;
    bool m_everywhere = false;
};

void FillVariable(PlaceholderScope &scope, const QString &group, const TVariablen &variable)
{
    if (variable.VarName.isEmpty())
        return;
    scope.replace(variable.VarName, variable.VarValue);
    if (variable.VarColor == Verdict::None)
        return;

    const quint32 color = variable.VarColor;
    scope.replace(Marker(QStringLiteral("%c_"), variable.VarName), QString(), [color](const QTextCursor &cursor) {
        if (color != Verdict::Neutral)
            ShadeCell(cursor, color);
    });

    const QString verdict = color == Verdict::Passed ? PassedVerdictText(group, variable.VarName) : QString();
    scope.replace(Marker(QStringLiteral("%t_"), variable.VarName), verdict);
}

} // namespace

int ReplacePlaceholder(QTextDocument &doc, const QString &placeholder, const QString &text,
                       const std::function<void(const QTextCursor &)> &afterEach)
{
    if (placeholder.isEmpty())
        return 0;
    // Inside an edit block the cursors do not ask the layout for their place.
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    int count = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        count += ReplaceInBlock(doc, block, placeholder, text, afterEach);
    edit.endEditBlock();
    return count;
}

void RemoveTrailingEmptyParagraphs(QTextDocument &doc)
{
    for (QTextBlock block = doc.lastBlock(); block != doc.firstBlock() && block.text().isEmpty();
         block = doc.lastBlock()) {
        QTextCursor end(block.previous());
        end.movePosition(QTextCursor::EndOfBlock);
        // A paragraph right behind a table or inside one belongs to it.
        if (QTextCursor(block).currentFrame() != end.currentFrame() || QTextCursor(block).currentTable())
            break;
        const int blocks = doc.blockCount();
        end.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        end.removeSelectedText();
        if (doc.blockCount() == blocks)
            break;
    }
}

void FormatSheetTables(QTextDocument &doc)
{
    const qreal border = TwipsToDocumentUnits(15);
    const qreal horizontalPadding = TwipsToDocumentUnits(10);
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(border);
        // Negative cell spacing in the templates means borders drawn on
        // top of each other: collapsed borders.
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue; // covered by a merged cell
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setLeftPadding(horizontalPadding);
                cellFormat.setRightPadding(horizontalPadding);
                cellFormat.setTopPadding(0);
                cellFormat.setBottomPadding(0);
                cell.setFormat(cellFormat);
            }
        }
    }
}

QString PassedVerdictText(const QString &group, const QString &name)
{
    const bool requirement = (group == QLatin1String("Mechanik") && name == QLatin1String("%he2%"))
        || (group == QLatin1String("Statik") && name == QLatin1String("%bed%"));
    return requirement ? QStringLiteral("erfüllt / fullfilled") : QStringLiteral("gültig / valid");
}

void FillMasks(QTextDocument &doc, const QString &group, const ReportList &variables)
{
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    RemoveTrailingEmptyParagraphs(doc);
    FormatSheetTables(doc);
    PlaceholderScope scope(doc, variables);
    for (const TVariablen &variable : variables)
        FillVariable(scope, group, variable);
    edit.endEditBlock();
}
