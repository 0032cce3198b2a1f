/*
 * Checks what result fields show and which verdict colour they keep. ResultsFrame is a minimal
 * module that calculates two results from nA and nB and gives each a verdict. The tests save,
 * reopen and rerun it, with AnsweringDialogs supplying file names and collecting messages. A
 * data-driven test builds every frame that Modules() lists and checks how a long result value is
 * shown. initTestCase connects one reference test database for all tests, and init resets the
 * dialogs and hides any warning.
 */
#include "app/ModuleFrame.h"
#include "app/ModuleScreens.h"
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/ModuleCatalog.h"
#include "core/Warning.h"
#include "data/ReferenceTestDatabase.h"
#include "reports/ReportVariables.h"
#include "ui_TFrameResults.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// rA := nA, rB := 2 nB, then their verdicts: red above 10, green otherwise.
class ResultsCalculation : public ModuleCalculation
{
public:
    ResultsCalculation() : ModuleCalculation(u"FrameResults"_s) {}
    void BtnBerechnenClick() override
    {
        calculateIfComplete([this] {
            // The 1 gives one decimal, so nA 5 shows in rA as 5,0. rA is written before nB is
            // read, which is why a bad nB stops the run only after rA.
            writeResult(u"rA"_s, 1, number(u"nA"_s));
            writeResult(u"rB"_s, 1, 2 * number(u"nB"_s));
            for (const QString &result : {u"rA"_s, u"rB"_s})
                setColor(result, number(result) > 10 ? Verdict::Failed : Verdict::Passed);
        });
    }
};

class ResultsFrame : public ModuleFrame
{
public:
    ResultsFrame() : ModuleFrame(std::make_unique<ResultsCalculation>())
    {
        ui.setupUi(this);
        finishSetup();
    }

private:
    Ui::TFrameResults ui;
};

QColor shownColor(const ModuleFrame &frame, const QString &name)
{
    return frame.field(name)->palette().color(QPalette::Base);
}

// Field colours are held as 0xBBGGRR values, with red in the low byte. For example, 0x00FF8000
// gives red 0, green 128 and blue 255.
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
}

// What a result field shows is its whole value, and no verdict it was not
// given.
class ResultFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_database = ReferenceTestDatabase::create();
        m_database->connect(Fstuffn());
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // A fresh AnsweringDialogs per test empties the queued file names and the list of shown
        // messages.
        m_dialogs = AnsweringDialogs();
        ShowWarning(false);
    }

    void longValuesShowTheirStart_data()
    {
        QTest::addColumn<QString>("frame");
        for (const ModuleInfo &module : Modules())
            QTest::newRow(qPrintable(module.frame)) << module.frame;
    }

    // flows and forces run to eight integer digits
    void longValuesShowTheirStart()
    {
        QFETCH(QString, frame);
        // The frame is built without a parent and owned here, so it is deleted when the row ends.
        const std::unique_ptr<ModuleFrame> screen(CreateModuleFrame(frame, nullptr));
        QVERIFY(screen);
        const QString value = u"12345678,1234"_s;
        FieldModel &fields = screen->fields();
        for (int index = 0; index < fields.count(); ++index) {
            if (!fields.isResult(index))
                continue;
            const QString &name = fields.definition(index).name;
            auto *edit = qobject_cast<QLineEdit *>(screen->field(name));
            if (!edit)
                continue;
            fields.setText(index, value);
            edit->grab(); // the line edit scrolls its text when painted
            // A point three pixels into the content area must map to cursor position 0, meaning
            // the text shows from its first character rather than scrolled to its end.
            const QPoint textStart(edit->contentsRect().left() + 3, edit->height() / 2);
            QVERIFY2(edit->cursorPositionAt(textStart) == 0, qPrintable(name));
            // A value that does not fit with 8 pixels to spare must carry its whole text in the
            // tooltip.
            const bool fits = edit->fontMetrics().horizontalAdvance(value) < edit->contentsRect().width() - 8;
            QVERIFY2(fits || edit->toolTip().contains(value), qPrintable(name));
        }
    }

    void openedFileShowsNoVerdict()
    {
        const QString path = m_dir.filePath(u"verdicts.sprx"_s);
        ResultsFrame frame;
        frame.setText(u"nA"_s, u"5"_s);
        frame.setText(u"nB"_s, u"1"_s);
        frame.calculation().BtnBerechnenClick();
        // The file keeps rA as 5,0 with a passing verdict. The following run with nA 20 turns rA
        // to failed before the file is reopened.
        QVERIFY(SaveCalculation(frame.fields(), path, ExistingEntry::Replace));
        frame.setText(u"nA"_s, u"20"_s);
        frame.calculation().BtnBerechnenClick();
        QCOMPARE(frame.color(u"rA"_s), Verdict::Failed);

        const ScopedDialogs scoped(&m_dialogs);
        m_dialogs.files << path;
        // Opening restores the saved texts but resets rA to the plain result colour, both in the
        // model and in the widget's palette.
        frame.calculation().BtnSaveOpenClick(u"BtnOpen"_s);
        QCOMPARE(frame.text(u"rA"_s), u"5,0"_s);
        QCOMPARE(frame.color(u"rA"_s), FieldColors::Result);
        QCOMPARE(shownColor(frame, u"rA"_s), fromBgr(FieldColors::Result));
    }

    // A run that stops before rB keeps the verdict of rA, which it reached,
    // but rB's old verdict must not pass for this run's.
    void failedRunLeavesNoOldVerdict()
    {
        ResultsFrame frame;
        frame.setText(u"nA"_s, u"20"_s);
        frame.setText(u"nB"_s, u"20"_s);
        frame.calculation().BtnBerechnenClick();
        QCOMPARE(frame.color(u"rB"_s), Verdict::Failed);

        frame.setText(u"nB"_s, u"zwanzig"_s);
        // zwanzig is no number, so this second run fails with the general error warning.
        frame.calculation().BtnBerechnenClick();
        QCOMPARE(WarningLine::instance().text(), u"Fehler! Bitte Eingaben überprüfen"_s);
        QCOMPARE(frame.color(u"rA"_s), Verdict::Failed);
        // rB's failing verdict from the first run has to give way to the plain result colour, in
        // the model and on screen.
        QCOMPARE(frame.color(u"rB"_s), FieldColors::Result);
        QCOMPARE(shownColor(frame, u"rB"_s), fromBgr(FieldColors::Result));
    }

    void fileWithoutTheModuleKeepsTheWork()
    {
        // an entry of another module only
        const QString path = m_dir.filePath(u"other.sprx"_s);
        // An empty record for another module only, so ResultsFrame finds no entry of its own in
        // the file.
        QVERIFY(WriteCalcEntry(QByteArray(), u"FrameVolumenstrom"_s, path, true, ExistingEntry::Replace));
        ResultsFrame frame;
        frame.setText(u"nA"_s, u"7"_s);
        frame.setText(u"nB"_s, u"1"_s);
        frame.calculation().BtnBerechnenClick();

        const ScopedDialogs scoped(&m_dialogs);
        m_dialogs.files << path;
        // Open returns true although nothing is loaded. The only message names an empty menu item,
        // and the inputs, results and verdict stay as calculated.
        QVERIFY(frame.calculation().BtnSaveOpenClick(u"BtnOpen"_s));
        QCOMPARE(m_dialogs.shown, QStringList{u"Datensatz für Menüpunkt \"\" nicht vorhanden"_s});
        QCOMPARE(frame.text(u"nA"_s), u"7"_s);
        QCOMPARE(frame.text(u"rA"_s), u"7,0"_s);
        QCOMPARE(frame.color(u"rA"_s), Verdict::Passed);
    }

private:
    std::unique_ptr<ReferenceTestDatabase> m_database;
    QTemporaryDir m_dir;
    AnsweringDialogs m_dialogs;
};

QTEST_MAIN(ResultFieldsTest)
#include "tst_resultfields.moc"
