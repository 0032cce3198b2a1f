#pragma once

#include "reports/rtf/RtfContent.h"
#include "reports/rtf/RtfSink.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QTextCursor>
#include <QTextFrameFormat>

#include <set>
#include <vector>

class RtfColorTable;

// Word's limit; a row with more columns cannot be shown on a page.
inline constexpr int RtfMaxColumns = 63;

struct RtfBorder
{
    int widthTwips = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    QColor color;
};

struct RtfCellDef
{
    enum class Merge { None, First, Continued };

    int rightTwips = 0;   // right edge, from the left margin
    RtfBorder top;
    RtfBorder left;
    RtfBorder bottom;
    RtfBorder right;
    QColor background;    // invalid: no shading
    Merge horizontalMerge = Merge::None;
    Merge verticalMerge = Merge::None;
    Qt::Alignment verticalAlignment = Qt::AlignTop;
    QMargins padding{-1, -1, -1, -1};   // twips; -1: the row's padding
};

struct RtfRowDef
{
    int leftTwips = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool header = false;
    QList<RtfCellDef> cells;
};

// Row properties as control words set them, from \trowd to the next \trowd.
class RtfRowState
{
public:
    enum class BorderSide { None, Top, Left, Bottom, Right };

    RtfRowDef def;
    RtfCellDef cell;          // properties of the next \cellx
    int cellBackground = -1;  // colour table indexes
    int cellPattern = -1;
    int cellShading = 0;      // hundredths of a percent of the pattern colour
    BorderSide borderSide = BorderSide::None;

    RtfBorder *border();      // the border that \brdr... words change, if any
    void addCell(int rightTwips, const RtfColorTable &colors);
};

struct RtfTableRow
{
    RtfRowDef def;
    std::vector<RtfContent> cells;
};

struct RtfTableModel
{
    std::vector<RtfTableRow> rows;

    // The cells' content one after another, without the table.
    void moveCellsInto(RtfSink &sink);
};

// Collects the rows of one table (at one nesting level) until it ends.
class RtfTableCollector
{
public:
    RtfContent &currentCell() { return m_currentCell; }
    // Cells ended in the current row.
    int cellCount() const { return int(m_cells.size()); }
    void endCell();
    void endRow(const RtfRowDef &def);
    // The table so far, including an unfinished row; nullptr when empty.
    std::unique_ptr<RtfTableModel> finish(const RtfRowDef &def);
    // Qt's cell merging costs time in proportion to the table's size, so
    // very long tables are cut into several.
    bool isFull() const;

private:
    std::unique_ptr<RtfTableModel> m_table = std::make_unique<RtfTableModel>();
    std::set<int> m_edges;
    std::vector<RtfContent> m_cells;
    RtfContent m_currentCell;
};

// Inserts the table at cursor; returns a cursor in the block after it.
QTextCursor WriteTable(RtfTableModel &&table, const QTextCursor &cursor, RtfUnits units);
