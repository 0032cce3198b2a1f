/*
 * Tests ReferenceTableWindow for the profile, material, saddle and resin trap tables on the shared
 * Fstuffn() access object. initTestCase connects it once to a reference test database and installs
 * AnsweringDialogs for the whole run. AnsweringDialogs records each dialog text and answers
 * confirmations from a queue. Before each test, init clears the warning and the dialog record and
 * removes the user row, so a test starts without rights unless it calls setRights. After each
 * test, cleanup deletes the profiles that test inserted. The expected row counts (25, 13, 47, 12)
 * are the reference data's contents.
 */
#include "ReferenceTestDatabase.h"

#include "core/Dialogs.h"
#include "core/Platform.h"
#include "app/TFormMain.h"
#include "core/Warning.h"
#include "app/ReferenceTableModel.h"
#include "app/ReferenceTableWindow.h"
#include "data/TFstuffn.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The four reference table windows on the program's access object.
class TestTableWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void columnsAndTitles_data();
    void columnsAndTitles();
    void columnsAreAsWideAsTheirTitles_data();
    void columnsAreAsWideAsTheirTitles();
    void roles_data();
    void roles();
    void copyButtonStaysOnceShown();
    void copyFormat_data();
    void copyFormat();
    void showingTwiceAsksOnce();
    void editWritesTheCell();
    void editOfAVanishedRowIsReported();
    void deleteAfterConfirmation();
    void failingQueryLeavesTheGridEmpty();
    void mainMenuOpensTheWindows_data();
    void mainMenuOpensTheWindows();

private:
    void setRights(const QString &rights);
    int rowOf(const ReferenceTableWindow &window, const QString &key) const;
    void insertProfile(const QString &name);

    std::unique_ptr<ReferenceTestDatabase> m_database;
    AnsweringDialogs m_dialogs;
    // Declared after m_dialogs, so it is destroyed first and never outlives the dialogs it
    // installed.
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    // Deleted in cleanup, which QTest also runs after a failed test, so inserted rows do not leak
    // into later tests.
    QStringList m_insertedProfiles;
};

void TestTableWindows::initTestCase()
{
    m_database = ReferenceTestDatabase::create();
    qInfo("reference database: %s", qPrintable(m_database->name()));
    m_database->connect(Fstuffn());
    m_scopedDialogs = std::make_unique<ScopedDialogs>(&m_dialogs);
}

void TestTableWindows::init()
{
    ShowWarning(false);
    m_dialogs.shown.clear();
    m_dialogs.confirmations.clear();
    // A null string means no user row at all, not an empty rights value.
    setRights(QString());
}

void TestTableWindows::cleanup()
{
    for (const QString &name : std::as_const(m_insertedProfiles))
        m_database->execute(u"DELETE FROM profile WHERE Profil = ?"_s, {name});
    m_insertedProfiles.clear();
}

void TestTableWindows::setRights(const QString &rights)
{
    // Deleting first keeps at most one row for the current user; a row is inserted only for
    // non-null rights.
    m_database->execute(u"DELETE FROM `user` WHERE Name = ?"_s, {CurrentUserName()});
    if (!rights.isNull())
        m_database->execute(u"INSERT INTO `user` (Name, rights) VALUES (?, ?)"_s, {CurrentUserName(), rights});
    // Another statement first, or the identical role request is answered
    // from the last result.
    Fstuffn().SQLgetList(u"user"_s, u"rights"_s);
    Fstuffn().readUserRights();
    QCOMPARE(Fstuffn().UserRights(), rights.isNull() ? QString() : rights);
}

void TestTableWindows::insertProfile(const QString &name)
{
    // Breite 9.5 is what editOfAVanishedRowIsReported expects to read back, shown as "9,5".
    m_database->execute(u"INSERT INTO profile (Profil, Breite, Höhe) VALUES (?, 9.5, 12)"_s, {name});
    m_insertedProfiles << name;
}

// Linear search of column 0 text; -1 when absent, which gives an invalid index if passed on to
// index().
int TestTableWindows::rowOf(const ReferenceTableWindow &window, const QString &key) const
{
    const ReferenceTableModel &model = *window.model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == key)
            return row;
    return -1;
}

void TestTableWindows::columnsAndTitles_data()
{
    QTest::addColumn<ReferenceTableWindow::Table>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");

    using T = ReferenceTableWindow::Table;
    // Each row gives the table, window title, row and column counts, and one column index with its
    // expected title; resin traps are checked at two columns.
    QTest::newRow("profiles") << T::Profile << u"Profile"_s << 25 << 8 << 2 << u"Höhe"_s;
    QTest::newRow("materials") << T::Werkstoffe << u"Werkstoffe"_s << 13 << 15 << 2 << u"E-Modul"_s;
    QTest::newRow("saddles") << T::Sattelliste << u"Sattelliste"_s << 47 << 8 << 4 << u"Stützstäbe"_s;
    QTest::newRow("resin traps") << T::Harzfaenger << u"Harzfänger"_s << 12 << 25 << 4 << u"Flansch Höhe DIN"_s;
    QTest::newRow("resin traps, wall") << T::Harzfaenger << u"Harzfänger"_s << 12 << 25 << 12
                                       << u"Rohr Wandstärke min"_s;
}

void TestTableWindows::columnsAndTitles()
{
    QFETCH(ReferenceTableWindow::Table, table);
    QFETCH(QString, caption);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, column);
    QFETCH(QString, title);

    ReferenceTableWindow window(table);
    window.show();
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.model()->rowCount(), rows);
    QCOMPARE(window.model()->columnCount(), columns);
    QCOMPARE(window.model()->headerData(column, Qt::Horizontal).toString(), title);
    QVERIFY(!WarningLine::instance().isShown());
}

void TestTableWindows::columnsAreAsWideAsTheirTitles_data()
{
    QTest::addColumn<ReferenceTableWindow::Table>("table");
    using T = ReferenceTableWindow::Table;
    QTest::newRow("profiles") << T::Profile;
    QTest::newRow("materials") << T::Werkstoffe;
    QTest::newRow("resin traps") << T::Harzfaenger;
}

void TestTableWindows::columnsAreAsWideAsTheirTitles()
{
    QFETCH(ReferenceTableWindow::Table, table);
    ReferenceTableWindow window(table);
    window.open();
    // Handles pending events after open() so the column widths are settled before they are read.
    QApplication::processEvents();

    const QAbstractItemView *grid = window.grid();
    const QHeaderView *titles = window.grid()->horizontalHeader();
    int total = 0;
    for (int column = 0; column < window.model()->columnCount(); ++column) {
        const int width = window.grid()->columnWidth(column);
        const QString title = window.model()->headerData(column, Qt::Horizontal).toString();
        // Each column must fit both its header hint and its content hint; the title is the failure
        // message.
        QVERIFY2(width >= titles->sectionSizeHint(column), qPrintable(title));
        QVERIFY2(width >= grid->sizeHintForColumn(column), qPrintable(title));
        total += width;
    }
    // the columns fill the grid, and scroll where they do not fit
    QVERIFY(total >= grid->viewport()->width());
    QCOMPARE(window.grid()->horizontalScrollBar()->maximum() > 0, total > grid->viewport()->width());
}

void TestTableWindows::roles_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("copy");

    // Rights match case-sensitively: only "dev" and "admin" may edit, only "dev" gets the copy
    // button, and "Admin" or "Dev" get neither.
    QTest::newRow("dev") << u"dev"_s << true << true;
    QTest::newRow("admin") << u"admin"_s << true << false;
    QTest::newRow("Admin") << u"Admin"_s << false << false;
    QTest::newRow("Dev") << u"Dev"_s << false << false;
    QTest::newRow("user") << u"user"_s << false << false;
    QTest::newRow("no row") << QString() << false << false;
}

void TestTableWindows::roles()
{
    QFETCH(QString, rights);
    QFETCH(bool, editable);
    QFETCH(bool, copy);

    setRights(rights);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Profile);
    window.show();
    const QModelIndex width = window.model()->index(rowOf(window, u"V 15"_s), 1);
    QCOMPARE(bool(window.model()->flags(width) & Qt::ItemIsEditable), editable);
    QCOMPARE(window.grid()->editTriggers() != QAbstractItemView::NoEditTriggers, editable);
    QCOMPARE(window.copyButton()->isVisible(), copy);
    if (!editable) {
        // For read-only roles both writes are refused, and the stored Breite of "V 15" stays
        // "1,5".
        QVERIFY(!window.model()->setData(width, u"9"_s));
        QVERIFY(!window.model()->removeRow(width.row()));
        QCOMPARE(Fstuffn().SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"V 15"_s), u"1,5"_s);
    }
}

void TestTableWindows::copyButtonStaysOnceShown()
{
    setRights(u"dev"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Werkstoffe);
    window.show();
    QVERIFY(window.copyButton()->isVisible());
    window.hide();
    // The rights drop to "user" between two shows, yet the button must stay visible once it has
    // been shown.
    setRights(u"user"_s);
    window.show();
    QVERIFY(window.copyButton()->isVisible());
}

void TestTableWindows::copyFormat_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("copied");

    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{};
    // Rows selected as 5, 2, 9 are expected on the clipboard in row order 2, 5, 9.
    QTest::newRow("5, 2, 9") << QList<int>{5, 2, 9} << QList<int>{2, 5, 9};
    QTest::newRow("one row") << QList<int>{0} << QList<int>{0};
}

void TestTableWindows::copyFormat()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, copied);

    setRights(u"dev"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Profile);
    window.show();
    window.grid()->clearSelection();
    for (int row : std::as_const(selected))
        window.grid()->selectionModel()->select(window.model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.ButtonCopyClick();

    QStringList lines = QGuiApplication::clipboard()->text().split(u"\r\n"_s);
    // Splitting on CR LF leaves an empty last element; the header line comes first, with a tab
    // after every title.
    QCOMPARE(lines.takeLast(), QString()); // every line ends with CR LF
    QCOMPARE(lines.takeFirst(), u"Profil\tBreite\tHöhe\tFläche\tSchwerpunkt\tlx\tly\tBemerkung\t"_s);
    QCOMPARE(lines.size(), copied.size());
    for (int i = 0; i < copied.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(window.model()->index(copied.at(i), 0).data().toString() + u'\t'),
                 qPrintable(lines.at(i)));
    // After copying, the current row is the last copied one.
    if (!copied.isEmpty())
        QCOMPARE(window.grid()->currentIndex().row(), copied.last());
}

void TestTableWindows::showingTwiceAsksOnce()
{
    ReferenceTableWindow window(ReferenceTableWindow::Table::Sattelliste);
    // A different statement first, so the window's own query is not answered from the last result;
    // showing twice must then cost exactly one statement.
    Fstuffn().SQLgetList(u"profile"_s, u"Profil"_s);
    const qint64 before = m_database->statementCount();
    window.show();
    window.hide();
    window.show();
    QCOMPARE(m_database->statementCount() - before, 1);
    QCOMPARE(window.model()->rowCount(), 47);
}

void TestTableWindows::editWritesTheCell()
{
    insertProfile(u"Z 1"_s);
    setRights(u"admin"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Profile);
    window.show();
    const int row = rowOf(window, u"Z 1"_s);
    QVERIFY(row >= 0);

    // A comma decimal is accepted, an empty string stores no value, and "2.5x" is refused with the
    // NotANumber warning.
    QVERIFY(window.model()->setData(window.model()->index(row, 1), u"2,75"_s));
    QVERIFY(window.model()->setData(window.model()->index(row, 7), u"geändert"_s));
    QVERIFY(window.model()->setData(window.model()->index(row, 2), QString())); // empty: no value
    QVERIFY(!window.model()->setData(window.model()->index(row, 3), u"2.5x"_s));
    QCOMPARE(WarningLine::instance().text(), Messages::NotANumber);

    // A separate access object reads the database without any results that Fstuffn() may hold.
    TFstuffn fresh;
    m_database->connect(fresh);
    QCOMPARE(fresh.SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"Z 1"_s), u"2,75"_s);
    QCOMPARE(fresh.SQLgetString(u"profile"_s, u"Bemerkung"_s, u"Profil"_s, u"Z 1"_s), u"geändert"_s);
    QCOMPARE(fresh.SQLgetString(u"profile"_s, u"Höhe"_s, u"Profil"_s, u"Z 1"_s), QString());
    QCOMPARE(window.model()->index(row, 1).data().toString(), u"2,75"_s);
    // The program's own earlier result for this row is not handed out again.
    QCOMPARE(Fstuffn().SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"Z 1"_s), u"2,75"_s);
}

void TestTableWindows::editOfAVanishedRowIsReported()
{
    insertProfile(u"Z 2"_s);
    setRights(u"dev"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Profile);
    window.show();
    const int row = rowOf(window, u"Z 2"_s);
    // The row is deleted behind the window's back, so the write must fail with a dialog and the
    // SQL warning, and the cell keeps "9,5".
    m_database->execute(u"DELETE FROM profile WHERE Profil = ?"_s, {u"Z 2"_s});

    QVERIFY(!window.model()->setData(window.model()->index(row, 1), u"3"_s));
    QCOMPARE(m_dialogs.shown, QStringList{u"Die Änderung konnte nicht gespeichert werden."_s});
    QCOMPARE(WarningLine::instance().text(), Messages::SqlError);
    QCOMPARE(window.model()->index(row, 1).data().toString(), u"9,5"_s);
}

void TestTableWindows::deleteAfterConfirmation()
{
    insertProfile(u"Z 3"_s);
    setRights(u"admin"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Profile);
    window.show();
    window.grid()->setCurrentIndex(window.model()->index(rowOf(window, u"Z 3"_s), 0));

    // The first Delete is answered no and the row stays; the second is answered yes and removes
    // it; both ask the same question.
    m_dialogs.confirmations = {false, true};
    QTest::keyClick(window.grid(), Qt::Key_Delete);
    QVERIFY(rowOf(window, u"Z 3"_s) >= 0);
    QTest::keyClick(window.grid(), Qt::Key_Delete);
    QCOMPARE(rowOf(window, u"Z 3"_s), -1);
    QCOMPARE(m_dialogs.shown, (QStringList{u"Datensatz löschen?"_s, u"Datensatz löschen?"_s}));
    QCOMPARE(Fstuffn().SQLgetString(u"profile"_s, u"Breite"_s, u"Profil"_s, u"Z 3"_s), QString());
    QVERIFY(!WarningLine::instance().isShown());
}

void TestTableWindows::failingQueryLeavesTheGridEmpty()
{
    // The window loads while the access object points at a missing file; reconnecting afterwards
    // serves later tests and must not refill this grid.
    Fstuffn().openSqlite(u"/nonexistent/spaltrix.sqlite"_s);
    ReferenceTableWindow window(ReferenceTableWindow::Table::Harzfaenger);
    window.show();
    m_database->connect(Fstuffn());
    QCOMPARE(window.model()->rowCount(), 0);
    QCOMPARE(WarningLine::instance().text(), Messages::SqlError);
}

void TestTableWindows::mainMenuOpensTheWindows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("rows");

    QTest::newRow("1") << u"Menu1"_s << u"FormProfile"_s << 25;
    QTest::newRow("2, by its label") << u"Menu2Label"_s << u"FormWerkstoffe"_s << 13;
    QTest::newRow("3") << u"Menu3"_s << u"FormSattellisteDB"_s << 47;
    QTest::newRow("4") << u"Menu4"_s << u"FormHarzfaengerDB"_s << 12;
}

void TestTableWindows::mainMenuOpensTheWindows()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(int, rows);

    TFormMain main;
    main.show();
    QObject clicked;
    clicked.setObjectName(item);
    // MenuClick is given a plain QObject carrying only the item's object name, so the choice of
    // window goes by that name.
    main.MenuClick(&clicked);

    const auto *shown = main.findChild<ReferenceTableWindow *>(window);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->model()->rowCount(), rows);
    // Whichever item was clicked, the main window has four table windows as children.
    QCOMPARE(main.findChildren<ReferenceTableWindow *>().size(), 4);
}

QTEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
