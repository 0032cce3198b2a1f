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
        for (const QTextBlock &block : std::as_const(m_blocks)) {
            for (int at = 0; (at = block.text().indexOf(placeholder, at, Qt::CaseInsensitive)) >= 0;) {
                QTextCursor found(&m_doc);
                found.setPosition(block.position() + at);
                found.setPosition(block.position() + at + placeholder.size(), QTextCursor::KeepAnchor);
                ReplaceSelection(found, text);
                if (afterEach)
                    afterEach(found);
                at += text.size();
            }
        }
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
    int count = 0;
    QTextCursor found(&doc);
    // Searching on behind each replacement keeps a value that contains its
    // own placeholder from being replaced forever.
    while (!(found = doc.find(placeholder, found)).isNull()) {
        ReplaceSelection(found, text);
        ++count;
        if (afterEach)
            afterEach(found);
    }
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
