/*
 * Builds a top-level window for each reference table: a grid over a ReferenceTableModel, a close
 * button, and a copy button that only developers see. layoutOf turns a Table value into the
 * window's object name, caption, database table and grid columns. Each show that the application
 * requests reloads the rows, sets editing from the user's rights, and widens the window and
 * columns to fit. ReferenceTableWindows creates all four windows up front under the main window,
 * finds them again by object name, and maps menu items 1 to 4 to them in an order of their own.
 */
#include "app/ReferenceTableWindow.h"

#include "core/Dialogs.h"
#include "app/ReferenceTableModel.h"
#include "data/TFstuffn.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// objectName is also the key that ReferenceTableWindows::window uses to find a window again.
// buildLabel adds a fixed "Build: " label to the button strip.
struct WindowLayout
{
    QString objectName;
    QString caption;
    QString table;
    QStringList gridColumns;
    bool buildLabel = false;
};

// An enum value without a case falls through to an empty layout, with no names and no columns.
WindowLayout layoutOf(ReferenceTableWindow::Table table)
{
    switch (table) {
    case ReferenceTableWindow::Table::Profile:
        return {u"FormProfile"_s, u"Profile"_s, u"profile"_s,
                {u"Profil"_s, u"Breite"_s, u"Höhe"_s, u"Fläche"_s, u"Schwerpunkt"_s, u"lx"_s, u"ly"_s,
                 u"Bemerkung"_s}};
    case ReferenceTableWindow::Table::Werkstoffe:
        return {u"FormWerkstoffe"_s, u"Werkstoffe"_s, u"werkstoffe"_s,
                {u"Werkstoff"_s, u"Dichte"_s, u"EModul"_s, u"Zugfestigkeit"_s, u"Dehngrenze50"_s,
                 u"Dehngrenze100"_s, u"Dehngrenze200"_s, u"Dehngrenze300"_s, u"Dehngrenze400"_s,
                 u"Dehngrenze500"_s, u"Ausdehnung100"_s, u"Ausdehnung200"_s, u"Ausdehnung300"_s,
                 u"Ausdehnung400"_s, u"Ausdehnung500"_s}};
    case ReferenceTableWindow::Table::Sattelliste:
        return {u"FormSattellisteDB"_s, u"Sattelliste"_s, u"sattel"_s,
                {u"Maschine"_s, u"Sattelnummer"_s, u"Innendurchmesser"_s, u"Profil"_s, u"Stützstäbe"_s,
                 u"Teilung"_s, u"Bemerkung"_s, u"Spaltweite"_s}};
    case ReferenceTableWindow::Table::Harzfaenger:
        return {u"FormHarzfaengerDB"_s, u"Harzfänger"_s, u"harzfaenger"_s,
                {u"Rohrgröße"_s, u"Druckstufe"_s, u"Flansch_AD"_s, u"Flansch_Höhe"_s, u"Flansch_Höhe_DIN"_s,
                 u"Lochkreisdurchmesser"_s, u"Bohrungen_Anzahl"_s, u"Bohrungen_Durchmesser"_s,
                 u"Bohrungen_Gewinde"_s, u"Sackloch_Tiefe"_s, u"Rohr_AD"_s, u"Rohr_ID"_s,
                 u"Rohr_Wandstärke_min"_s, u"Rohr_Querschnitt"_s, u"Filter_Konstruktion"_s,
                 u"Filter_Querschnitt"_s, u"Filter_AD"_s, u"Filter_AD_Richtwert"_s, u"Filter_ID"_s,
                 u"Klemmflansch_AD"_s, u"Klemmflansch_Höhe"_s, u"Schweißring_AD"_s, u"Schweißring_Höhe"_s,
                 u"Rohrkappe_AD"_s, u"Rohrkappe_Höhe"_s},
                true};
    }
    return {};
}

// Fixed pixel heights for the grid rows and for the column header.
constexpr int RowHeight = 19;
constexpr int TitleHeight = 18;

} // namespace

ReferenceTableWindow::ReferenceTableWindow(Table table, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    const WindowLayout layout = layoutOf(table);
    m_table = layout.table;
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);
    // Starting size; the minimum height is far below it, and the width only grows later in
    // fitWindowToGrid.
    resize(913, 587);
    // 929 x 215 outside, less the window frame
    setMinimumSize(913, 176);

    m_model = new ReferenceTableModel(layout.table, layout.gridColumns, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setShowGrid(true);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->verticalHeader()->setMinimumSectionSize(RowHeight);
    m_grid->horizontalHeader()->setFixedHeight(TitleHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setStyleSheet(u"QHeaderView::section:hover { background: #cde3f7; }"_s);
    // The filter on the grid catches the Delete key, and the filter on the viewport catches
    // resizes so the columns can be refilled.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);

    m_copyButton = new QPushButton(u"Auswahl in Zwischenablage kopieren"_s, this);
    m_copyButton->setObjectName(u"ButtonCopy"_s);
    // The copy button stays hidden until FormShow finds developer rights.
    m_copyButton->hide();
    connect(m_copyButton, &QPushButton::clicked, this, &ReferenceTableWindow::ButtonCopyClick);
    auto *close = new QPushButton(u"Schließen"_s, this);
    close->setObjectName(u"Button6"_s);
    connect(close, &QPushButton::clicked, this, &ReferenceTableWindow::Button6Click);

    auto *strip = new QHBoxLayout;
    strip->addWidget(m_copyButton);
    // Only the Harzfaenger layout sets buildLabel.
    if (layout.buildLabel)
        strip->addWidget(new QLabel(u"Build: "_s, this));
    strip->addStretch();
    strip->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_grid, 1);
    column->addLayout(strip);
}

void ReferenceTableWindow::open()
{
    // showing reads the table, and the window takes the width its columns want
    show();
    // Centring happens after show(), once fitWindowToGrid has set the final width, so the window
    // is centred on the main window at its real size.
    if (QWidget *main = parentWidget()) {
        QRect frame = geometry();
        frame.moveCenter(main->geometry().center());
        move(frame.topLeft());
    }
    raise();
    activateWindow();
}

void ReferenceTableWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, so rows reload only on shows that the application itself requests.
    if (!event->spontaneous())
        FormShow();
}

void ReferenceTableWindow::FormShow()
{
    m_model->setRows(Fstuffn().SQLgetDataSet(m_table));
    const QString rights = Fstuffn().UserRights();
    // Once shown, the copy button is not hidden again by later shows.
    if (rights == u"dev")
        m_copyButton->show();
    const bool editable = rights == u"dev" || rights == u"admin";
    m_model->setEditable(editable);
    // With AnyKeyPressed, typing on a cell starts editing it straight away.
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    fitWindowToGrid();
    fillGridWidth();
}

void ReferenceTableWindow::Button6Click()
{
    close();
}

void ReferenceTableWindow::ButtonCopyClick()
{
    // The copy takes every result column, not only the grid columns, and puts a tab after each
    // cell, including the last. For example, columns A and B with one selected row give
    // "A\tB\t\r\n1\t2\t\r\n".
    const QStringList &columns = m_model->resultColumns();
    QStringList lines;
    lines << columns.join(u'\t') + u'\t';
    QList<int> rows;
    for (const QModelIndex &index : m_grid->selectionModel()->selectedRows())
        rows << index.row();
    // Rows are sorted so that they come out in model order, whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    for (int row : std::as_const(rows)) {
        QStringList cells;
        for (int column = 0; column < columns.size(); ++column)
            cells << m_model->resultText(row, column) + u'\t';
        lines << cells.join(QString());
    }
    // The current index moves to the last copied row without changing the selection.
    if (!rows.isEmpty())
        m_grid->selectionModel()->setCurrentIndex(m_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    QGuiApplication::clipboard()->setText(lines.join(u"\r\n"_s) + u"\r\n"_s);
}

void ReferenceTableWindow::deleteCurrentRow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model->isEditable() || !current.isValid())
        return;
    // Only the current row is deleted, even when several rows are selected.
    if (Dialogs().confirmYesNo(u"Datensatz löschen?"_s))
        m_model->removeRow(current.row());
}

bool ReferenceTableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The resize event is not consumed; the viewport still handles it.
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        fillGridWidth();
    // While a cell is edited its editor gets the keys, not the grid.
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Delete is consumed even when nothing is deleted, for example when editing is not
        // allowed.
        deleteCurrentRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Wide enough for every column at its natural width, as far as the screen allows.
void ReferenceTableWindow::fitWindowToGrid()
{
    m_grid->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    // The needed width is the content margins, the grid frame on both sides, the row header, the
    // vertical scroll bar and every column at its content width.
    int wanted = margins.left() + margins.right() + 2 * m_grid->frameWidth()
        + m_grid->verticalHeader()->sizeHint().width() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column)
        wanted += m_grid->columnWidth(column);
    if (const QScreen *screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    if (wanted > width())
        resize(wanted, height());
}

// Every column as wide as its title and contents, again whenever the width
// changes; spare width is shared out so that the columns fill the grid, and
// columns wider than the grid scroll. The user may still resize single
// columns in between.
void ReferenceTableWindow::fillGridWidth()
{
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    // Every column is reset to its content width first, so widths the user set by hand are lost at
    // the next resize.
    m_grid->resizeColumnsToContents();
    int spare = m_grid->viewport()->width();
    for (int column = 0; column < columns; ++column)
        spare -= m_grid->columnWidth(column);
    if (spare <= 0)
        return;
    // The remainder goes one pixel each to the first columns; for example, 10 spare pixels over 3
    // columns add 4, 3 and 3.
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnWidth(column, m_grid->columnWidth(column) + spare / columns + (column < spare % columns));
}

// All four windows are created hidden at once, with the main window as their parent, so Qt deletes
// them along with it.
ReferenceTableWindows::ReferenceTableWindows(QWidget *mainWindow)
{
    using Table = ReferenceTableWindow::Table;
    for (Table table : {Table::Werkstoffe, Table::Profile, Table::Harzfaenger, Table::Sattelliste})
        m_windows << new ReferenceTableWindow(table, mainWindow);
}

ReferenceTableWindow *ReferenceTableWindows::window(ReferenceTableWindow::Table table) const
{
    // Windows are matched by comparing object names against layoutOf for the requested table.
    for (ReferenceTableWindow *window : m_windows)
        if (window->objectName() == layoutOf(table).objectName)
            return window;
    return nullptr;
}

void ReferenceTableWindows::openFromMenu(int item)
{
    using Table = ReferenceTableWindow::Table;
    // The menu order differs from the creation order, and items outside 1 to 4 are ignored.
    static const Table menuOrder[] = {Table::Profile, Table::Werkstoffe, Table::Sattelliste, Table::Harzfaenger};
    if (item >= 1 && item <= 4)
        window(menuOrder[item - 1])->open();
}
