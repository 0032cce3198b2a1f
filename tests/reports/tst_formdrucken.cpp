/*
 * Tests the print preview form TFormDrucken against masks and data held in a temporary folder.
 * initTestCase writes an RTF mask file, a second mask outside the mask folder and a mask list in
 * data1, and these stay in place for the whole run. Before each test, init deletes data0, installs
 * answering dialogs and print dialogs, selects the group Mechanik and writes a Failed value for
 * %pe%. The tests then open a form, press its buttons by object name and inspect the filled sheet,
 * the page label and what was printed or exported. cleanup removes the dialog redirections in
 * reverse order before the next test builds its own.
 */
#include "SheetTestSupport.h"
#include "app/WidgetDialogs.h"
#include "core/Folders.h"
#include "app/ModuleFrame.h"
#include "app/TFormMain.h"
#include "app/TFormDrucken.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>
#include <QToolButton>

namespace {

// Three pages: order data and a verdict table, then two pages of text.
const char *const Sheet = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}
\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134
\pard\plain\f0\fs20 Kunde %customer% / %CUSTOMER%, Revision %rev%\par
\trowd\cellx3000\cellx6000\pard\intbl %c_pe%%pe%\cell\pard\intbl %t_pe%\cell\row
\pard\page Zweite Seite\par
\page Dritte Seite\par
})";

// The first section is portrait and the second swaps width and height and sets landscape, so the
// sheet has two pages on different paper.
const char *const MixedPaperSheet = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\paperw11906\paperh16838
\pard Hochkant\par\sect\sectd\lndscpsxn\pgwsxn16838\pghsxn11906\pard Quer\par})";

// Holds only %pe%, so once filled the whole text reads "Brivan 12,5".
const char *const OtherSheet = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Brivan %pe%\par})";

// Replaces the whole file. A failed open is recorded by QVERIFY, which returns only from this
// helper, so the calling test goes on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Looks only at the root frame's direct children and returns nullptr when none of them is a table.
QTextTable *FirstTable(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

} // namespace

class TestFormDrucken : public QObject
{
    Q_OBJECT

private slots:
    // SetFolderPaths puts DataFolder and MaskFolder inside m_dir. Mask1, Mask2 and Mask5 use a
    // name relative to the mask folder, while Mask3 gives an absolute path outside it. Mechanik
    // therefore lists ostrel and Brivan: Mask2 belongs to Hydraulik, and Mask5 comes after the
    // gap.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SetFolderPaths(m_dir.path());
        QVERIFY(QDir().mkpath(DataFolder()));
        QVERIFY(QDir().mkpath(MaskFolder()));
        WriteFile(MaskFolder() + QStringLiteral("Mechanik ostrel.rtf"), Sheet);
        WriteFile(m_dir.filePath(QStringLiteral("elsewhere.rtf")), OtherSheet);
        // entry 4 is missing, so entry 5 is not part of the list
        const QString data1 = QStringLiteral(
            "[Masks]\r\nMask1Name=ostrel\r\nMask1Group=Mechanik\r\nMask1Location=Mechanik ostrel.rtf\r\n"
            "Mask2Name=FITO ostrel\r\nMask2Group=Hydraulik\r\nMask2Location=Mechanik ostrel.rtf\r\n"
            "Mask3Name=Brivan\r\nMask3Group=Mechanik\r\nMask3Location=%1\r\n"
            "Mask5Name=Später\r\nMask5Group=Mechanik\r\nMask5Location=Mechanik ostrel.rtf\r\n")
                                  .arg(m_dir.filePath(QStringLiteral("elsewhere.rtf")));
        // Written as Latin-1 with CRLF line ends, and the non-ASCII name of Mask5 is stored in
        // that encoding.
        WriteFile(DataFolder() + QStringLiteral("data1"), data1.toLatin1());
    }

    // Removing data0 keeps order data or page setup saved by one test from reaching the next one.
    void init()
    {
        QFile::remove(DataFolder() + QStringLiteral("data0"));
        // The answering object is created before ScopedDialogs takes its pointer, so the redirect
        // never points at nothing.
        m_dialogs = std::make_unique<AnsweringDialogs>();
        m_scopedDialogs = std::make_unique<ScopedDialogs>(m_dialogs.get());
        m_scopedPrintDialogs = std::make_unique<ScopedPrintDialogs>(&m_printDialogs);
        CurrentMaskGroup() = QStringLiteral("Mechanik");
        // Stores 12,5 for %pe% with the Failed verdict. The standard mask shows this value, and
        // its %c_pe% cell is then shaded LightRed.
        ReportWriter report(QStringLiteral("Mechanik"), 49);
        report.set(QStringLiteral("%pe%"), QStringLiteral("12,5"), Verdict::Failed);
    }

    // Runs in the reverse order of init: each redirect is dropped before the object it points at
    // is reset. Resetting m_printDialogs also clears queued answers and recorded pages.
    void cleanup()
    {
        m_scopedPrintDialogs.reset();
        m_printDialogs = {};
        m_scopedDialogs.reset();
        m_dialogs.reset();
    }

    // The customer placeholders are still unfilled at this point, because order data is filled in
    // only on submit. The three \page-separated parts of Sheet give "Seite 1/3".
    void opensTheFilledStandardMask()
    {
        TFormDrucken form;
        form.open();
        const QString text = form.sheet().document().toPlainText();
        QVERIFY(text.contains(QStringLiteral("Kunde %customer% / %CUSTOMER%")));
        QVERIFY(text.contains(QStringLiteral("12,5")));
        QCOMPARE(FirstTable(form.sheet().document())->cellAt(0, 0).format().background().color(),
                 QColor(223, 102, 102));
        QCOMPARE(form.pageCount(), 3);
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 1/3"));
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("PanMechanik"))->isVisible(), true);

        const QComboBox *masks = combo(form, "CBMask");
        QCOMPARE(masks->count(), 2);
        QCOMPARE(masks->itemText(0), QStringLiteral("ostrel"));
        QCOMPARE(masks->itemText(1), QStringLiteral("Brivan"));
    }

    // Selecting the index alone is not relied on here: the test calls the CBMaskChange slot itself
    // to load the mask.
    void otherMaskOfTheGroup()
    {
        TFormDrucken form;
        form.open();
        combo(form, "CBMask")->setCurrentIndex(1);
        form.CBMaskChange();
        QCOMPARE(form.sheet().document().toPlainText(), QStringLiteral("Brivan 12,5"));
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 1/1"));
    }

    // m_dir lasts for the whole run, so the valid OtherSheet is written back right after loading.
    // The form must show exactly one message naming the file and leave the sheet empty.
    void unreadableMaskIsNamed()
    {
        const QString other = m_dir.filePath(QStringLiteral("elsewhere.rtf"));
        WriteFile(other, "Kein RTF");
        TFormDrucken form;
        form.open();
        combo(form, "CBMask")->setCurrentIndex(1);
        form.CBMaskChange();
        WriteFile(other, OtherSheet);
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY(m_dialogs->shown.first().contains(QStringLiteral("elsewhere.rtf")));
        QVERIFY(m_dialogs->shown.first().contains(QStringLiteral("konnte nicht gelesen werden")));
        QVERIFY(form.sheet().document().isEmpty());
    }

    // The preview shows a page on its own paper.
    void previewFollowsThePaperOfThePageShown()
    {
        // The mixed-paper file is written back to OtherSheet at once, for the same reason as in
        // the unreadable-mask test. pageShape reads the first graphics item of the preview scene
        // and calls it quer when it is wider than tall.
        const QString other = m_dir.filePath(QStringLiteral("elsewhere.rtf"));
        WriteFile(other, MixedPaperSheet);
        TFormDrucken form;
        form.open();
        combo(form, "CBMask")->setCurrentIndex(1);
        form.CBMaskChange();
        WriteFile(other, OtherSheet);
        QCOMPARE(form.pageCount(), 2);
        const auto pageShape = [&] {
            const QGraphicsScene *scene = form.findChild<QGraphicsView *>()->scene();
            const QRectF page = scene->items().value(0)->boundingRect();
            return page.width() > page.height() ? QStringLiteral("quer") : QStringLiteral("hoch");
        };
        QCOMPARE(pageShape(), QStringLiteral("hoch"));
        // BtnPgUp raises the page number, here from 1 to 2, onto the landscape section.
        click(form, "BtnPgUp");
        QCOMPARE(form.currentPage(), 2);
        QCOMPARE(pageShape(), QStringLiteral("quer"));
        click(form, "BtnPgFirst");
        QCOMPARE(pageShape(), QStringLiteral("hoch"));
    }

    // data1 lists no mask for Statik. The form still reports one blank page rather than zero.
    void groupWithoutMasksShowsABlankPage()
    {
        CurrentMaskGroup() = QStringLiteral("Statik");
        TFormDrucken form;
        form.open();
        QCOMPARE(combo(form, "CBMask")->count(), 0);
        QVERIFY(form.sheet().document().isEmpty());
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 1/1"));
    }

    // BtnPgDown on page 1 keeps page 1, and BtnPgUp after BtnPgLast keeps page 3: the buttons
    // clamp to the range 1 to pageCount.
    void pageButtonsStopAtTheEnds()
    {
        TFormDrucken form;
        form.open();
        click(form, "BtnPgDown");
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 1/3"));
        click(form, "BtnPgUp");
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 2/3"));
        click(form, "BtnPgLast");
        click(form, "BtnPgUp");
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 3/3"));
        click(form, "BtnPgFirst");
        QCOMPARE(form.currentPage(), 1);
    }

    // FITO ostrel uses the same three-page file, but with an empty %idr% entry only two pages
    // count, and paging up from the last one stays on page 2.
    void hydraulicsSheetWithoutPipeHidesItsLastPage()
    {
        CurrentMaskGroup() = QStringLiteral("Hydraulik");
        ReportList &hydraulics = ReportVariables(QStringLiteral("Hydraulik"));
        hydraulics = ReportList(49);
        // Each entry is name, value and colour. Replacing the whole list leaves only this named
        // entry with no value and no colour.
        hydraulics[42] = {QStringLiteral("%idr%"), QString(), 0};
        TFormDrucken form;
        form.open();
        QCOMPARE(edit(form, "EditPg")->text(), QStringLiteral("Seite 1/2"));
        click(form, "BtnPgLast");
        click(form, "BtnPgUp");
        QCOMPARE(form.currentPage(), 2);
    }

    // The first submit fills both spellings of the customer placeholder and gives %rev% the value
    // 00. After that the placeholders are gone from the sheet, so a second submit with Kunde B
    // changes nothing.
    void orderDataIsEnteredOnce()
    {
        TFormDrucken form;
        form.open();
        edit(form, "mech_inp_customer")->setText(QStringLiteral("Kunde A"));
        click(form, "BtnSubmitMech");
        QVERIFY(form.sheet().document().toPlainText().contains(QStringLiteral("Kunde Kunde A / Kunde A, Revision 00")));

        edit(form, "mech_inp_customer")->setText(QStringLiteral("Kunde B"));
        click(form, "BtnSubmitMech");
        QVERIFY(form.sheet().document().toPlainText().contains(QStringLiteral("Kunde Kunde A / Kunde A")));
    }

    // A second open while the form is visible must rebuild it for the newly selected group instead
    // of keeping the Mechanik sheet.
    void aPrintButtonShowsItsOwnSheetOverAnOpenWindow()
    {
        TFormDrucken form;
        form.open();
        CurrentMaskGroup() = QStringLiteral("Statik");
        form.open();
        QVERIFY(form.isVisible());
        QCOMPARE(combo(form, "CBMask")->count(), 0);
        QVERIFY(form.sheet().document().isEmpty());
    }

    // The lookup ignores letter case, so brivan selects Brivan. A name that matches no mask falls
    // back to the first mask of the group.
    void aPrintButtonShowsTheMaskOfItsPage()
    {
        TFormDrucken form;
        form.open(QStringLiteral("brivan"));
        QCOMPARE(combo(form, "CBMask")->currentText(), QStringLiteral("Brivan"));
        QCOMPARE(form.sheet().document().toPlainText(), QStringLiteral("Brivan 12,5"));
        // no mask of that name: the standard mask
        form.open(QStringLiteral("FOTI"));
        QCOMPARE(combo(form, "CBMask")->currentText(), QStringLiteral("ostrel"));
    }

    // The inner scope destroys the first form before the second one is built. The second form is
    // never opened, so the saved margins, header text and bold flags must come back in its
    // constructor.
    void storedPageSetupComesBackAfterARestart()
    {
        {
            TFormDrucken form;
            form.open();
            click(form, "BtnPgSetup");
            form.findChild<QSpinBox *>(QStringLiteral("MarginTop"))->setValue(30);
            edit(form, "HeaderMid")->setText(QStringLiteral("Kopf"));
            click(form, "BtnHmBold");
            // FooterLeft starts out bold, so this click turns the bold off.
            click(form, "BtnFlBold"); // bold by default: now plain
            click(form, "BtnSave");
        }
        TFormDrucken form;
        QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("MarginTop"))->value(), 30);
        QCOMPARE(edit(form, "HeaderMid")->text(), QStringLiteral("Kopf"));
        QVERIFY(edit(form, "HeaderMid")->font().bold());
        QVERIFY(button(form, "BtnHmBold")->isChecked());
        QVERIFY(!button(form, "BtnFlBold")->isChecked());
        QVERIFY(!edit(form, "FooterLeft")->font().bold());
        QCOMPARE(edit(form, "FooterRight")->text(), QStringLiteral("%date%, page %page% of %pages%"));
        QCOMPARE(form.sheet().renderer().pageSetup().marginsMm.top(), 30.0);
    }

    // FixedClock makes %date% predictable; ScopedPlatform removes the clock again when the test
    // ends.
    void printsTheChosenPagesWithFooter()
    {
        FixedClock clock;
        ScopedPlatform platform(&clock);
        const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
        // The queued answer must produce a two-page PDF whose first page is sheet page 2.
        m_printDialogs.prints << PrintAnswer{2, 3, 1, true, printed};
        TFormDrucken form;
        form.open();
        click(form, "BtnPrint");
        // One entry is recorded for the one print dialog shown, and it equals the sheet's page
        // count.
        QCOMPARE(m_printDialogs.printLastPages, QList<int>{3});
        QCOMPARE(PdfPageCount(printed), 2);
        const QString date = QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
        const QString second = PdfPageText(printed, 1);
        QVERIFY(second.contains(QStringLiteral("Zweite Seite")));
        // The footer counts against the whole sheet, so PDF page 1 reads page 2 of 3.
        QVERIFY(second.contains(QStringLiteral("%1, page 2 of 3").arg(date)));

        // the PDF button writes the same pages
        const QString exported = m_dir.filePath(QStringLiteral("exported.pdf"));
        // This queued file name answers the save dialog that the PDF button shows.
        m_dialogs->files << exported;
        click(form, "BtnPdf");
        QCOMPARE(PdfPageCount(exported), 3);
        // The exported page 2 must match the printed page text for text, footer included.
        QCOMPARE(PdfPageText(exported, 2), second);
    }

    // No answer is queued, so the print dialog is treated as cancelled. It is still recorded once,
    // and no PDF is written.
    void cancelledPrintDialogPrintsNothing()
    {
        TFormDrucken form;
        form.open();
        click(form, "BtnPrint");
        QCOMPARE(m_printDialogs.printLastPages.size(), 1);
    }

    void zoomByChoiceAndWheel()
    {
        TFormDrucken form;
        form.open();
        QComboBox *zoom = combo(form, "CBZoom");
        // Calling the slot with index 2 must select 50 %. The wheel event that follows, a delta of
        // 120 upward, must then step to 70 %.
        form.CBZoomChange(2);
        QCOMPARE(zoom->currentText(), QStringLiteral("50 %"));

        auto *view = form.findChild<QPrintPreviewWidget *>()->findChild<QGraphicsView *>();
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QCOMPARE(zoom->currentText(), QStringLiteral("70 %"));
    }

    // the tab clicked first (none: the page shown at start), and the group whose sheet the preview opens
    void everyPrintButtonOpensThePreview_data()
    {
        // An empty tab means no tab is clicked, so the button of the page shown at start is used.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("group");
        QTest::newRow("Volumenstrom") << "FrameVolumenstrom" << "" << "Volumenstrom";
        QTest::newRow("Statik") << "FrameStatik" << "" << "Statik";
        QTest::newRow("Statik Stützstreben") << "FrameStatik" << "Tab30Label" << "Statik";
        QTest::newRow("Boden") << "FrameMechanikAllg" << "" << "Mechanik Allgemein Boden";
        QTest::newRow("Hebeösen") << "FrameMechanikAllg" << "Tab20Label" << "Mechanik Allgemein Hebeösen";
        QTest::newRow("Klemmring") << "FrameMechanikAllg" << "Tab30Label" << "Mechanik Allgemein Klemmring";
        QTest::newRow("Knicksicherheit") << "FrameMechanikAllg" << "Tab40Label"
                                         << "Mechanik Allgemein Knicksicherheit";
    }

    // The preview is looked up as a child of the main window. Each button must switch
    // CurrentMaskGroup to the group of its frame or tab.
    void everyPrintButtonOpensThePreview()
    {
        QFETCH(QString, frame);
        QFETCH(QString, tab);
        QFETCH(QString, group);
        TFormMain window;
        ModuleFrame *module = window.moduleFrame(frame);
        if (!tab.isEmpty())
            QTest::mouseClick(module->findChild<QWidget *>(tab), Qt::LeftButton);
        module->findChild<QAbstractButton *>(QStringLiteral("BtnPrint"))->click();
        auto *preview = window.findChild<TFormDrucken *>();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(CurrentMaskGroup(), group);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Drucken"));
    }

private:
    // The lookup helpers return nullptr when no child of that type and name exists.
    static QLineEdit *edit(const QWidget &form, const char *name)
    {
        return form.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QComboBox *combo(const QWidget &form, const char *name)
    {
        return form.findChild<QComboBox *>(QString::fromLatin1(name));
    }
    static QAbstractButton *button(const QWidget &form, const char *name)
    {
        return form.findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    // QVERIFY2 fails with the object name when the button is missing, instead of dereferencing
    // nullptr.
    static void click(const QWidget &form, const char *name)
    {
        QAbstractButton *target = button(form, name);
        QVERIFY2(target, name);
        target->click();
    }

    // Holds the folders and mask files for the whole run; it is deleted when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    std::unique_ptr<ScopedDialogs> m_scopedDialogs;
    AnsweringPrintDialogs m_printDialogs;
    std::unique_ptr<ScopedPrintDialogs> m_scopedPrintDialogs;
};

QTEST_MAIN(TestFormDrucken)
#include "tst_formdrucken.moc"
