#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class ReferenceTableModel;

// One of the four windows that show a reference table as a grid. Every
// time it is shown it reads the whole table afresh. Users with the role
// "dev" or "admin" may edit cells and delete rows (written to the database
// at once); "dev" may copy the selected rows to the clipboard.
class ReferenceTableWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Table { Profile, Werkstoffe, Sattelliste, Harzfaenger };

    explicit ReferenceTableWindow(Table table, QWidget *parent = nullptr);

    // Shows the window centred on its parent and brings it to the front.
    void open();

    void FormShow();
    void Button6Click();
    void ButtonCopyClick();
    // The confirmed removal of the grid's current row.
    void deleteCurrentRow();

    QTableView *grid() const { return m_grid; }
    ReferenceTableModel *model() const { return m_model; }
    QPushButton *copyButton() const { return m_copyButton; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitWindowToGrid();
    void fillGridWidth();

    QString m_table;
    ReferenceTableModel *m_model;
    QTableView *m_grid;
    QPushButton *m_copyButton;
};

// The four table windows of the main menu, created in the start order.
class ReferenceTableWindows
{
public:
    // The windows are children of the main window and close with it.
    explicit ReferenceTableWindows(QWidget *mainWindow);

    // Menu items 1 to 4: profiles, materials, saddle list, resin traps.
    void openFromMenu(int item);
    ReferenceTableWindow *window(ReferenceTableWindow::Table table) const;

private:
    QList<ReferenceTableWindow *> m_windows;
};
