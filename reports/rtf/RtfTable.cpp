/*
 * Builds Qt text tables from collected RTF rows. RtfRowState gathers cell definitions as \cellx
 * words arrive, and RtfTableCollector gathers cell content into rows until the table ends.
 * WriteTable then normalizes each row, merges the edges of all rows into one column grid and
 * places every cell on it with its spans. It applies formats, then merges, then content, in that
 * order. A table with merges is built in a scratch document and copied in as one fragment.
 */
#include "reports/rtf/RtfTable.h"

#include "reports/rtf/RtfCursorSink.h"
#include "reports/rtf/RtfHeaderTables.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace {

// Limits against hostile input; real tables stay far below them.
constexpr std::size_t MaxGridCells = 2000;
// Writers round cell edges differently from row to row.
constexpr int EdgeTolerance = 20;
// Narrowest cell in twips; an edge at or left of the previous one is pushed this far past it.
constexpr int MinCellWidth = 30;
// Width in twips given to a cell without a definition, and to a grid left with a single edge.
constexpr int DefaultCellWidth = 1440;

// Mixes pattern over background in hundredths of a percent, clamped to 0..10000. Example: black
// over white at 2500 gives each channel qRound(0 * 0.25 + 255 * 0.75) = 191.
QColor Blend(const QColor &pattern, const QColor &background, int shading)
{
    const double share = std::clamp(shading, 0, 10000) / 10000.0;
    const auto mix = [share](int front, int back) { return qRound(front * share + back * (1 - share)); };
    return QColor(mix(pattern.red(), background.red()), mix(pattern.green(), background.green()),
                  mix(pattern.blue(), background.blue()));
}

// Every row gets one definition per cell, with edges that grow left to right.
void Normalize(RtfTableRow &row)
{
    QList<RtfCellDef> &defs = row.def.cells;
    // Writers sometimes end a row with a stray empty \cell.
    while (qsizetype(row.cells.size()) > defs.size() && !row.cells.back().hasVisibleContent())
        row.cells.pop_back();
    // Cells without a definition get implicit ones, each DefaultCellWidth past the last edge:
    // leftTwips 0 and no definitions give edges 1440, 2880 and so on.
    while (defs.size() < qsizetype(row.cells.size())) {
        RtfCellDef implicit;
        implicit.rightTwips = (defs.isEmpty() ? row.def.leftTwips : defs.last().rightTwips) + DefaultCellWidth;
        defs.append(implicit);
    }
    // After the loop above there are at least as many definitions as cells, so this only adds
    // empty cells for definitions that had no content.
    row.cells.resize(defs.size());
    int edge = row.def.leftTwips;
    // Forces strictly rising edges. Example: leftTwips 100 and edges 500, 400 keep 500 and turn
    // 400 into 530.
    for (RtfCellDef &def : defs) {
        def.rightTwips = std::max(def.rightTwips, edge + MinCellWidth);
        edge = def.rightTwips;
    }
}

// Column boundaries that all rows share: every row's left edge and every cell's right edge,
// sorted. An edge closer than EdgeTolerance to the last kept edge is folded into it.
class ColumnGrid
{
public:
    explicit ColumnGrid(const RtfTableModel &table)
    {
        std::vector<int> edges;
        for (const RtfTableRow &row : table.rows) {
            edges.push_back(row.def.leftTwips);
            for (const RtfCellDef &def : row.def.cells)
                edges.push_back(def.rightTwips);
        }
        std::sort(edges.begin(), edges.end());
        for (const int edge : edges) {
            // Example: edges 0, 1440, 1450, 2880 keep 0, 1440, 2880, since 1450 is within 20 of
            // 1440.
            if (m_edges.empty() || edge - m_edges.back() >= EdgeTolerance)
                m_edges.push_back(edge);
            // Stops once 64 edges are kept, so the grid has at most RtfMaxColumns columns.
            if (int(m_edges.size()) > RtfMaxColumns)
                break;
        }
        // A grid whose edges all fold into one gets a second edge DefaultCellWidth further right,
        // so it has one column.
        if (m_edges.size() < 2)
            m_edges.push_back(m_edges.empty() ? DefaultCellWidth : m_edges.back() + DefaultCellWidth);
    }

    int columns() const { return int(m_edges.size()) - 1; }
    int leftTwips() const { return m_edges.front(); }
    int widthTwips(int column) const { return m_edges[column + 1] - m_edges[column]; }

    // Index of the last grid edge at or below edge plus half the tolerance, clamped to
    // 0..columns(). With edges 0, 1440, 2880, the value 1435 maps to 1 and 1425 maps to 0.
    int indexOf(int edge) const
    {
        const auto after = std::upper_bound(m_edges.begin(), m_edges.end(), edge + EdgeTolerance / 2);
        return std::clamp(int(after - m_edges.begin()) - 1, 0, columns());
    }

private:
    std::vector<int> m_edges;
};

// One cell of the Qt table: its top-left grid position, its spans, and pointers into the model's
// definition and content, which stay valid only while the model is left unchanged.
struct PlacedCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    const RtfCellDef *def = nullptr;
    RtfContent *content = nullptr;
};

// Places the cells of all rows on the column grid and resolves merges.
std::vector<PlacedCell> PlaceCells(RtfTableModel &table, const ColumnGrid &grid)
{
    std::vector<PlacedCell> placed;
    // For each column, the index in placed of a vertical merge's first cell that a continued cell
    // below may extend, or -1.
    std::vector<int> verticalOrigin(grid.columns(), -1);
    for (int r = 0; r < int(table.rows.size()); ++r) {
        RtfTableRow &row = table.rows[r];
        int start = grid.indexOf(row.def.leftTwips);
        int previous = -1;
        for (int c = 0; c < int(row.cells.size()); ++c) {
            const RtfCellDef &def = row.def.cells[c];
            // A cell covers at least one column even when its edge folds into its start.
            const int end = std::max(grid.indexOf(def.rightTwips), start + 1);
            // Cells that would start past the last column are dropped along with the rest of the
            // row.
            if (start >= grid.columns())
                break;
            const int span = std::min(end, grid.columns()) - start;
            const int origin = verticalOrigin[start];
            // A continued horizontal merge widens the previous cell of this row so that it ends
            // where this cell ends.
            if (def.horizontalMerge == RtfCellDef::Merge::Continued && previous >= 0) {
                placed[previous].columnSpan = start + span - placed[previous].column;
            } else if (def.verticalMerge == RtfCellDef::Merge::Continued && origin >= 0
                       && placed[origin].columnSpan == span && placed[origin].row + placed[origin].rowSpan == r) {
                ++placed[origin].rowSpan;
                // Cleared so that a following horizontal merge cannot widen a cell from an earlier
                // row.
                previous = -1;
            } else {
                placed.push_back(PlacedCell{r, start, 1, span, &def, &row.cells[c]});
                previous = int(placed.size()) - 1;
                // A new cell ends any vertical merge over its columns; only a merge's first cell
                // opens one again, recorded at its start column.
                std::fill_n(verticalOrigin.begin() + start, span, -1);
                if (def.verticalMerge == RtfCellDef::Merge::First)
                    verticalOrigin[start] = previous;
            }
            start += span;
        }
    }
    return placed;
}

// Sets one side through the given member setters, so all four sides share one path. A border
// without a style sets nothing; a visible one is at least one pixel wide, and black when it has no
// colour.
void ApplyBorder(QTextTableCellFormat &format, const RtfBorder &border, RtfUnits units,
                 void (QTextTableCellFormat::*setWidth)(qreal),
                 void (QTextTableCellFormat::*setStyle)(QTextFrameFormat::BorderStyle),
                 void (QTextTableCellFormat::*setBrush)(const QBrush &))
{
    if (border.style == QTextFrameFormat::BorderStyle_None)
        return;
    (format.*setWidth)(std::max(units.pixels(border.widthTwips), 1.0));
    (format.*setStyle)(border.style);
    (format.*setBrush)(border.color.isValid() ? border.color : QColor(Qt::black));
}

QTextTableCellFormat CellFormat(const PlacedCell &cell, const RtfRowDef &row, RtfUnits units)
{
    QTextTableCellFormat format;
    const RtfCellDef &def = *cell.def;
    ApplyBorder(format, def.top, units, &QTextTableCellFormat::setTopBorder,
                &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setTopBorderBrush);
    ApplyBorder(format, def.left, units, &QTextTableCellFormat::setLeftBorder,
                &QTextTableCellFormat::setLeftBorderStyle, &QTextTableCellFormat::setLeftBorderBrush);
    ApplyBorder(format, def.bottom, units, &QTextTableCellFormat::setBottomBorder,
                &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setBottomBorderBrush);
    ApplyBorder(format, def.right, units, &QTextTableCellFormat::setRightBorder,
                &QTextTableCellFormat::setRightBorderStyle, &QTextTableCellFormat::setRightBorderBrush);
    if (def.background.isValid())
        format.setBackground(def.background);
    // A negative cell padding falls back to the row's padding; both are in twips.
    const auto padding = [units](int cell, int row) { return units.pixels(cell >= 0 ? cell : row); };
    format.setLeftPadding(padding(def.padding.left(), row.paddingLeft));
    format.setRightPadding(padding(def.padding.right(), row.paddingRight));
    format.setTopPadding(padding(def.padding.top(), row.paddingTop));
    format.setBottomPadding(padding(def.padding.bottom(), row.paddingBottom));
    // Top alignment is Qt's default and is left unset.
    if (def.verticalAlignment & Qt::AlignVCenter)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (def.verticalAlignment & Qt::AlignBottom)
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return format;
}

QTextTableFormat TableFormat(const RtfTableModel &table, const ColumnGrid &grid, RtfUnits units)
{
    QTextTableFormat format;
    // Borders, spacing and padding come only from the cell formats.
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    // A grid that starts left of the margin is placed at the margin.
    format.setLeftMargin(units.pixels(std::max(grid.leftTwips(), 0)));
    // Alignment comes from the first row, so the table must have at least one row.
    format.setAlignment(table.rows.front().def.alignment);
    QList<QTextLength> widths;
    for (int column = 0; column < grid.columns(); ++column)
        widths.append(QTextLength(QTextLength::FixedLength, units.pixels(grid.widthTwips(column))));
    format.setColumnWidthConstraints(widths);
    // The header rows are the leading run of rows flagged as header; a flagged row after a normal
    // row does not count.
    const auto headers = std::find_if(table.rows.begin(), table.rows.end(),
                                      [](const RtfTableRow &row) { return !row.def.header; });
    format.setHeaderRowCount(int(headers - table.rows.begin()));
    return format;
}

} // namespace

// Returns nullptr while no side is chosen, so callers must check it before changing a border.
RtfBorder *RtfRowState::border()
{
    switch (borderSide) {
    case BorderSide::Top: return &cell.top;
    case BorderSide::Left: return &cell.left;
    case BorderSide::Bottom: return &cell.bottom;
    case BorderSide::Right: return &cell.right;
    case BorderSide::None: break;
    }
    return nullptr;
}

void RtfRowState::addCell(int rightTwips, const RtfColorTable &colors)
{
    // Past RtfMaxColumns the definition is dropped, but the pending properties below are still
    // reset.
    if (def.cells.size() < RtfMaxColumns) {
        const QColor background = colors.color(cellBackground);
        // With shading, the pattern colour (black if unset) is blended over the background (white
        // if unset). Without it the background is used as it is, and may be invalid, meaning no
        // shading.
        if (cellShading > 0) {
            const QColor pattern = colors.color(cellPattern);
            cell.background = Blend(pattern.isValid() ? pattern : QColor(Qt::black),
                                    background.isValid() ? background : QColor(Qt::white), cellShading);
        } else {
            cell.background = background;
        }
        cell.rightTwips = rightTwips;
        def.cells.append(cell);
    }
    // Each \cellx uses up the pending cell properties, so the next cell starts from the defaults.
    cell = RtfCellDef{};
    cellBackground = cellPattern = -1;
    cellShading = 0;
    borderSide = BorderSide::None;
}

void RtfTableModel::moveCellsInto(RtfSink &sink)
{
    // Content is passed on row by row, and left to right within a row.
    for (RtfTableRow &row : rows) {
        for (RtfContent &cell : row.cells)
            cell.moveInto(sink);
    }
}

void RtfTableCollector::endCell()
{
    // A row keeps at most RtfMaxColumns cells.
    if (m_cells.size() < RtfMaxColumns)
        m_cells.push_back(std::exchange(m_currentCell, RtfContent{}));
}

void RtfTableCollector::endRow(const RtfRowDef &def)
{
    // Content after a row's last \cell becomes one more cell instead of being lost.
    if (!m_currentCell.isEmpty())
        endCell();
    m_table->rows.push_back(RtfTableRow{def, std::exchange(m_cells, {})});
    // The distinct right edges are kept only to size the table for isFull.
    for (const RtfCellDef &cell : def.cells) {
        if (m_edges.size() > RtfMaxColumns)
            break;
        m_edges.insert(cell.rightTwips);
    }
}

bool RtfTableCollector::isFull() const
{
    // Rows times distinct edges estimates the grid; 100 rows with 20 edges give 2000, and the
    // table counts as full.
    return m_table->rows.size() * std::max<std::size_t>(m_edges.size(), 1) >= MaxGridCells;
}

std::unique_ptr<RtfTableModel> RtfTableCollector::finish(const RtfRowDef &def)
{
    // An unfinished row is closed with the given definition, so content after the last \row is
    // kept.
    if (!m_cells.empty() || !m_currentCell.isEmpty())
        endRow(def);
    if (m_table->rows.empty())
        return nullptr;
    m_edges.clear();
    // Hands over the collected rows and leaves an empty model, so the collector can start the next
    // table.
    return std::exchange(m_table, std::make_unique<RtfTableModel>());
}

QTextCursor WriteTable(RtfTableModel &&table, const QTextCursor &cursor, RtfUnits units)
{
    // Normalizing first gives every cell a definition, which the grid and the placement both read.
    for (RtfTableRow &row : table.rows)
        Normalize(row);
    const ColumnGrid grid(table);
    const std::vector<PlacedCell> cells = PlaceCells(table, grid);

    // Each cell merge makes Qt rescan the frames of the whole document, so a
    // table with merges is built in a document of its own and copied in one piece.
    const bool merges = std::any_of(cells.begin(), cells.end(),
                                    [](const PlacedCell &cell) { return cell.rowSpan > 1 || cell.columnSpan > 1; });
    std::optional<QTextDocument> scratch;
    QTextCursor at = cursor;
    if (merges)
        at = QTextCursor(&scratch.emplace());
    // One Qt row for each model row; grid positions that no placed cell covers stay empty.
    QTextTable *textTable = at.insertTable(int(table.rows.size()), grid.columns(), TableFormat(table, grid, units));
    // Formats first: a cell's format also holds its spans.
    for (const PlacedCell &cell : cells)
        textTable->cellAt(cell.row, cell.column).setFormat(CellFormat(cell, table.rows[cell.row].def, units));
    for (const PlacedCell &cell : cells) {
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            textTable->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    // Each cell's content goes through its own sink, starting at the cell's first position.
    for (const PlacedCell &cell : cells) {
        RtfCursorSink sink(textTable->cellAt(cell.row, cell.column).firstCursorPosition(), units);
        cell.content->moveInto(sink);
    }

    // Without a scratch document the table is already in place, and the block after it follows its
    // last position.
    if (!scratch) {
        QTextCursor after = textTable->lastCursorPosition();
        after.movePosition(QTextCursor::NextBlock);
        return after;
    }
    QTextCursor whole(&*scratch);
    // One position before and one after the table, so the selection takes the table as a whole
    // rather than only its cell text.
    whole.setPosition(textTable->firstPosition() - 1);
    whole.setPosition(textTable->lastPosition() + 1, QTextCursor::KeepAnchor);
    QTextCursor after = cursor;
    // Inserting the fragment moves this cursor past it, which is the position returned.
    after.insertFragment(whole.selection());
    return after;
}
