/*
 * Checks the shipped report templates against the report variables that each calculation module
 * sets. Table-driven tests give every variable a unique marker value and fill a loaded template
 * through FillMasks. They then check that every marker appears, that each verdict-carrying
 * variable colours its table cell, and that only the order-data placeholders remain. Further tests
 * compare each stored backup, passed through Reverse, with its template file, match the installed
 * mask list against DefaultMasks, and paginate a hydraulics sheet with one value cleared. All
 * paths are built from the SPALTRIX_SOURCE_DIR and SPALTRIX_BINARY_DIR environment variables.
 */
#include "SheetTestSupport.h"
#include "core/CalcRecord.h"
#include "core/Folders.h"
#include "reports/CalculationSheet.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskFiller.h"
#include "reports/MaskTemplate.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>

namespace {

// The report variables of each module, in the order its calculation sets them.
const QStringList VolumeFlow = {"%vnmax%", "%vnmin%", "%pn%", "%tn1%", "%tn2%", "%pn1%", "%pn2%", "%ppmax%",
                                "%ppmin%", "%tpmax%", "%tpmin%", "%vp%", "%pp%", "%vpwc%", "%ppwc%"};
// "%pp%" is also in the checks list of sheets_data, so in the mechanics rows it is both a shown
// value and a verdict.
const QStringList Mechanics = {
    "%ad1%", "%id1%", "%ad2%", "%id2%", "%adm%", "%idm%", "%l%", "%nsr%", "%bsr%", "%lu%", "%tol%", "%pod%", "%pss%",
    "%nss%", "%pitch%", "%sw%", "%mat%", "%e%", "%k%", "%t%", "%p%", "%q%", "%s1%", "%s2%", "%s3%", "%v%", "%c1%",
    "%c2%", "%bo%", "%ho%", "%bs%", "%hs%", "%lo%", "%ls%", "%hoe%", "%hsw%", "%hsw50%", "%he1%", "%ade%", "%ide%",
    "%z%", "%n1%", "%n2%", "%pe%", "%u%", "%pp%", "%adeide%", "%pi%", "%he2%"};
const QStringList Hydraulics = {
    "%ad1%", "%id1%", "%ad2%", "%id2%", "%adm%", "%idm%", "%l%", "%pod%", "%pss%", "%ass%", "%pitch%", "%sw%",
    "%q%", "%p%", "%s%", "%ea%", "%k%", "%bo%", "%ho%", "%bs%", "%hs%", "%epio%", "%epoi%", "%afilterio%",
    "%afilteroi%", "%kffio%", "%kffoi%", "%aopenio%", "%aopenoi%", "%vsio%", "%vsoi%", "%psio%", "%psoi%",
    "%psbario%", "%psbaroi%", "%aq%", "%vr%", "%lambda%", "%pf%", "%pfbar%", "%pio%", "%poi%", "%idr%", "%aidr%",
    "%vidr%", "%zetaaio%", "%zetabio%", "%zetaaoi%", "%zetaboi%"};
const QStringList ConicalBasket = {"%adg%", "%adk%", "%idr%", "%pod%", "%sw%", "%bo%", "%aidr%",
                                   "%am%", "%oakonstr%", "%oakonus%", "%ab%", "%akt%", "%h%", "%z%"};
const QStringList Quantities = {
    "%umgekehrt_ja%", "%umgekehrt_nein%", "%lsadd%", "%id%", "%l%", "%pod%", "%matod%", "%pss%", "%matss%", "%ass%",
    "%sw%", "%nfs%", "%ns%", "%nf%", "%p%", "%mz%", "%bo%", "%ho%", "%ao%", "%po%", "%bs%", "%hs%", "%as%", "%ps%",
    "%h%", "%hmax%", "%hmin%", "%hrev%", "%ad%", "%lf%", "%ls%", "%mof%", "%mofz%", "%msf%", "%msfz%", "%mss%",
    "%mog%", "%mogz%", "%msg%", "%msgz%", "%tr%", "%tfbed%", "%f%", "%fbed%", "%tsw%", "%tswbed%", "%tsn%",
    "%tsnbed%", "%te%", "%tebed%"};
const QStringList Statics = {
    "%ad%", "%id%", "%b%", "%l%", "%a%", "%pod%", "%pss%", "%pitch%", "%mat%", "%msi%", "%hbar%", "%lbar%",
    "%pbar%", "%mst%", "%e%", "%p%", "%m%", "%bo%", "%so%", "%io%", "%bs%", "%hs%", "%is%", "%fd%",
    "%fl%", "%fw%", "%fs%", "%bsod%", "%bsss%", "%dbod%", "%dbss%", "%bsbar%", "%dbbar%", "%dbbarmax%", "%bed%"};
const QStringList FlatBottom = {"%ad%", "%th%", "%id%", "%h%", "%mat%", "%k%",
                                "%t%", "%p%", "%s%", "%c%", "%thmin%", "%hmin%"};
const QStringList LiftingLugs = {"%b%", "%l%", "%s%", "%d%", "%l1%", "%n%", "%m%", "%mat%",
                                 "%k%", "%t%", "%sf%", "%g%", "%a%", "%sigma%", "%mmax%"};
const QStringList ClampRing = {"%ad%", "%th%", "%mat%", "%k%", "%t%", "%p%",
                               "%s%", "%c1%", "%c2%", "%thmin%", "%pmax%"};
const QStringList Buckling = {"%d%", "%l%", "%mat%", "%e%", "%p%", "%i%", "%f%",
                              "%imin%", "%dmin%", "%lambda%", "%lambda0%", "%fk%", "%s%"};
const QStringList ResinTrap = {
    "%dn%",   "%pn%",   "%q%",   "%sw%",   "%p%",   "%s%",   "%ea%",  "%k%",   "%vs%",     "%d%",  "%const%", "%pod%",
    "%pss%",  "%ass%",  "%bo%",  "%bs%",   "%adf%", "%idf%", "%ar%",  "%adkf%", "%hkf%",   "%adsr%", "%hsr%", "%adrk%",
    "%hrk%",  "%adgr%", "%idgr%", "%wgr%", "%adgf%", "%idgf%", "%hgf%", "%lkd%", "%n%",     "%g%",  "%hsl%",   "%lf%",
    "%lfg%",  "%lgr%",  "%lg%",  "%lh%",   "%ep%",  "%ps%",  "%psbar%", "%aq%", "%vr%",    "%lambda%", "%pf%", "%pfbar%"};

// A manufacturing-unit sheet: the ring, the way's stock, the cuts, the
// way's times each in minutes and units, and the results.
QStringList ManufacturingUnits(const QStringList &stock, int times)
{
    // The 13 names shared by every manufacturing-unit sheet come first, then the stock list, then
    // the seven count names; for the "FE Hohlstahl Rohr" row that is 13 + 8 stock + 7 + 2·8 times
    // + 10 results = 54 names.
    QStringList names = {"%fe%", "%adr%", "%idr%", "%hr%", "%s%",  "%id1%", "%h1%",
                         "%id2%", "%h2%", "%ad1%", "%h3%", "%ad2%", "%h4%"};
    names << stock << "%n1%" << "%n2%" << "%n3%" << "%n4%" << "%n5%" << "%n6%" << "%n12%";
    // arg fills only the %1, so k = 3 yields "%t3%" and "%t3fe%", and k = 10 yields "%t10%" and
    // "%t10fe%".
    for (int k = 1; k <= times; ++k)
        names << QStringLiteral("%t%1%").arg(k) << QStringLiteral("%t%1fe%").arg(k);
    // The results always run from 0 to 4, whatever the number of times, and add ten names from
    // "%fe0%" to "%fe4fe%".
    for (int k = 0; k <= 4; ++k)
        names << QStringLiteral("%fe%1%").arg(k) << QStringLiteral("%fe%1fe%").arg(k);
    return names;
}

// Unpacks a colour held with red in the lowest byte, green in the next and blue in the third, and
// ignores the top byte; 0x0000FF gives pure red and 0xFF0000 pure blue. sheets compares cell
// backgrounds with the result.
QColor ScreenColour(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// If SPALTRIX_SOURCE_DIR is unset, the path starts at "/install".
QString TemplatePath(const QString &file)
{
    return qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/install/Masken/") + file;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so callers test for emptiness rather
    // than for an error flag.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every variable gets a value no template text contains ("<7>"); the
// variables with a verdict pass or fail by turns, the first one passes.
ReportList ValuesFor(const QStringList &names, const QStringList &verdicts = {})
{
    // The variable at index i gets the value "<i>"; the closing bracket keeps "<1>" from matching
    // inside "<12>", so each marker can be found on its own in the filled text.
    ReportList list;
    for (int i = 0; i < names.size(); ++i) {
        const qsizetype verdict = verdicts.indexOf(names[i]);
        // The alternation follows the position in verdicts, not in names: with the checks list,
        // "%pe%" (0) passes, "%pp%" (1) fails, "%pi%" (2) passes and "%he2%" (3) fails. Names
        // absent from verdicts get Verdict::None.
        const quint32 colour = verdict < 0 ? Verdict::None : verdict % 2 ? Verdict::Failed : Verdict::Passed;
        list.append({names[i], QStringLiteral("<%1>").arg(i), colour});
    }
    return list;
}

} // namespace

// sheets and backupsAreTheTemplatesThroughTheSubstitution run over the same twenty template files,
// which matches the number of entries installedMaskList expects.
class TestStandardMasks : public QObject
{
    Q_OBJECT

private slots:
    void sheets_data()
    {
        // The group column is the group name passed to FillMasks. A row with an empty passed text
        // skips the text check, as the quantities row does, so its "%lf%" verdict is checked only
        // by its cell colour.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("names");
        // the variables with a colour marker in a table cell, and the text a passed one reads
        QTest::addColumn<QStringList>("verdicts");
        QTest::addColumn<QString>("passed");

        // Both mechanics templates share these four verdicts; under the ValuesFor alternation two
        // pass and two fail, so each template must render both colours.
        const QStringList checks = {"%pe%", "%pp%", "%pi%", "%he2%"};
        const QString valid = QStringLiteral("gültig / valid");
        QTest::newRow("Volumenstrom") << "Volumenstrom ostrel.rtf" << "Volumenstrom" << VolumeFlow << QStringList()
                                      << QString();
        QTest::newRow("Mechanik ostrel") << "Mechanik ostrel.rtf" << "Mechanik" << Mechanics << checks << valid;
        QTest::newRow("Mechanik Brivan") << "Mechanik Brivan.rtf" << "Mechanik" << Mechanics << checks << valid;
        // The four hydraulics templates share one variable list and carry no verdicts; each file
        // name also serves as its row name.
        for (const char *file : {"Hydraulik FITO ostrel.rtf", "Hydraulik FOTI ostrel.rtf", "Hydraulik FITO Brivan.rtf",
                                 "Hydraulik FOTI Brivan.rtf"})
            QTest::newRow(file) << file << "Hydraulik" << Hydraulics << QStringList() << QString();
        QTest::newRow("Konischer Korb") << "Konischer Korb ostrel.rtf" << "Konischer Korb" << ConicalBasket
                                        << QStringList() << QString();
        QTest::newRow("Mengenermittlung") << "Mengenermittlung ostrel.rtf" << "Mengenermittlung" << Quantities
                                          << QStringList{"%lf%"} << QString();
        const QString fulfilled = QStringLiteral("erfüllt / fullfilled");
        QTest::newRow("Statik ostrel") << "Statik ostrel.rtf" << "Statik" << Statics << QStringList{"%bed%"}
                                       << fulfilled;
        QTest::newRow("Statik Brivan") << "Statik Brivan.rtf" << "Statik" << Statics << QStringList{"%bed%"}
                                       << fulfilled;
        QTest::newRow("Boden") << "Mechanik Allgemein Boden ostrel.rtf" << "Mechanik Allgemein Boden" << FlatBottom
                               << QStringList() << QString();
        QTest::newRow("Hebeösen") << "Mechanik Allgemein Hebeösen ostrel.rtf" << "Mechanik Allgemein Hebeösen"
                                  << LiftingLugs << QStringList() << QString();
        QTest::newRow("Klemmring") << "Mechanik Allgemein Klemmring ostrel.rtf" << "Mechanik Allgemein Klemmring"
                                   << ClampRing << QStringList() << QString();
        QTest::newRow("Knicksicherheit") << "Mechanik Allgemein Knicksicherheit ostrel.rtf"
                                         << "Mechanik Allgemein Knicksicherheit" << Buckling << QStringList()
                                         << QString();
        QTest::newRow("Harzfänger") << "Harzfänger ostrel.rtf" << "Harzfänger" << ResinTrap << QStringList()
                                    << QString();
        // The four manufacturing-unit rows differ in their stock names and in the number of times:
        // eight for the first two rows and ten for the last two.
        QTest::newRow("FE Hohlstahl Rohr")
            << "FE Hohlstahl Rohr ostrel.rtf" << "FE Hohlstahl Rohr"
            << ManufacturingUnits({"%nsz%", "%nsg%", "%nz%", "%adv%", "%idv%", "%sv%", "%lz%", "%lg%"}, 8)
            << QStringList() << QString();
        QTest::newRow("FE Blech Ronde") << "FE Blech Ronde ostrel.rtf" << "FE Blech Ronde"
                                        << ManufacturingUnits({"%nsz%", "%nsg%", "%adv%", "%idv%", "%hv%", "%az%",
                                                               "%ag%"}, 8)
                                        << QStringList() << QString();
        QTest::newRow("FE Stabstahl") << "FE Stabstahl ostrel.rtf" << "FE Stabstahl"
                                      << ManufacturingUnits({"%nsz%", "%nsg%", "%nz%", "%adv%", "%idv%", "%hv%",
                                                             "%bv%", "%lz%", "%lg%"}, 10)
                                      << QStringList() << QString();
        QTest::newRow("FE Blech Rohr") << "FE Blech Rohr ostrel.rtf" << "FE Blech Rohr"
                                       << ManufacturingUnits({"%nsz%", "%nsg%", "%nz%", "%adv%", "%idv%", "%sv%",
                                                              "%lv%", "%bv%", "%az%", "%ag%"}, 10)
                                       << QStringList() << QString();
    }

    // Each sheet shows every value of its module and nothing of the
    // placeholders is left but the order data that the preview enters.
    void sheets()
    {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QStringList, names);
        QFETCH(QStringList, verdicts);
        QFETCH(QString, passed);

        // The template is loaded into a bare QTextDocument, with no CalculationSheet, and every
        // standard template must come out as portrait A4.
        QTextDocument doc;
        SheetPage page;
        QVERIFY(LoadTemplate(TemplatePath(file), doc, page));
        QCOMPARE(page.orientation, QPageLayout::Portrait);
        QCOMPARE(page.size.id(), QPageSize::A4);

        const ReportList list = ValuesFor(names, verdicts);
        FillMasks(doc, group, list);
        const QString text = doc.toPlainText();
        // A missing marker is reported under the name of its variable.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(text.contains(QStringLiteral("<%1>").arg(i)), qPrintable(names[i]));
        // ValuesFor makes the first verdict pass, so wherever a passed text is given, it must
        // appear at least once.
        QVERIFY(passed.isEmpty() || text.contains(passed));
        // a verdict colours the table cell that shows its variable
        for (const TVariablen &entry : list) {
            if (!verdicts.contains(entry.VarName))
                continue;
            // doc.find returns the first occurrence of the marker; a null table means the value
            // landed outside any table cell.
            const QTextCursor found = doc.find(entry.VarValue);
            QVERIFY2(found.currentTable(), qPrintable(entry.VarName));
            // The background of the cell holding the marker must equal the verdict colour as
            // unpacked by ScreenColour.
            QCOMPARE(found.currentTable()->cellAt(found).format().background().color(),
                     ScreenColour(entry.VarColor));
        }

        // Only lowercase letters, digits and underscores between percent signs count as a
        // placeholder. The leftovers are deduplicated and sorted, so the comparison does not
        // depend on how often or in which order the seven order fields occur in the template.
        static const QRegularExpression placeholder(QStringLiteral("%[a-z0-9_]+%"));
        QStringList left;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            left << it.next().captured(0);
        left.removeDuplicates();
        left.sort();
        QCOMPARE(left, QStringList({"%customer%", "%drawingnumber%", "%manufacturer%", "%object%", "%ordernumber%",
                                    "%rev%", "%workingnumber%"}));
    }

    void backupsAreTheTemplatesThroughTheSubstitution_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"Volumenstrom ostrel.rtf", "Mechanik ostrel.rtf", "Mechanik Brivan.rtf",
                                 "Hydraulik FITO ostrel.rtf", "Hydraulik FOTI ostrel.rtf", "Hydraulik FITO Brivan.rtf",
                                 "Hydraulik FOTI Brivan.rtf", "Konischer Korb ostrel.rtf",
                                 "Mengenermittlung ostrel.rtf", "Statik ostrel.rtf", "Statik Brivan.rtf",
                                 "Mechanik Allgemein Boden ostrel.rtf", "Mechanik Allgemein Hebeösen ostrel.rtf",
                                 "Mechanik Allgemein Klemmring ostrel.rtf",
                                 "Mechanik Allgemein Knicksicherheit ostrel.rtf", "Harzfänger ostrel.rtf",
                                 "FE Hohlstahl Rohr ostrel.rtf",
                                 "FE Blech Ronde ostrel.rtf", "FE Stabstahl ostrel.rtf", "FE Blech Rohr ostrel.rtf"})
            QTest::newRow(file) << file;
    }

    void backupsAreTheTemplatesThroughTheSubstitution()
    {
        QFETCH(QString, file);
        // The first DefaultMasks row whose templateFile equals the file is used; its backupFile
        // names the copy stored under the build tree's reports/masks/data folder.
        const auto row = std::find_if(DefaultMasks().begin(), DefaultMasks().end(),
                                      [&](const DefaultMask &mask) { return mask.templateFile == file; });
        QVERIFY(row != DefaultMasks().end());
        const QByteArray backup = ReadBytes(qEnvironmentVariable("SPALTRIX_BINARY_DIR")
                                            + QStringLiteral("/reports/masks/data/") + row->backupFile);
        // An unreadable backup reads as empty, so a missing backup fails here rather than at the
        // byte comparison.
        QVERIFY(!backup.isEmpty());
        // Applying Reverse to the backup bytes must reproduce the template file byte for byte.
        QCOMPARE(Reverse(backup), ReadBytes(TemplatePath(file)));
    }

    // The installed mask list names the standard templates as the restore
    // would enter them, and every group's standard mask comes first.
    void installedMaskList()
    {
        // The temporary directory is set as the folder root before DataFolder is queried, so the
        // data folder is created and data1 is copied under paths derived from it.
        QTemporaryDir home;
        SetFolderPaths(home.path());
        QVERIFY(QDir().mkpath(DataFolder()));
        // With the source tree's installed data1 file in the data folder, ReadMaskList must return
        // exactly twenty entries.
        QVERIFY(QFile::copy(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/install/data/data1"),
                            DataFolder() + QStringLiteral("data1")));
        const QList<MaskEntry> masks = ReadMaskList();
        QCOMPARE(masks.size(), 20);
        for (const MaskEntry &mask : masks) {
            // Locations use backslashes; the last backslash-separated part is the template's file
            // name, and a location with no backslash is taken whole.
            const QString file = mask.location.section(QLatin1Char('\\'), -1);
            const bool known = std::any_of(DefaultMasks().begin(), DefaultMasks().end(), [&](const DefaultMask &row) {
                return row.name == mask.name && row.group == mask.group && row.templateFile == file;
            });
            QVERIFY2(known, qPrintable(mask.location));
            // Every listed entry must match a DefaultMasks row in name, group and file, and its
            // template must exist in the source tree.
            QVERIFY(QFile::exists(TemplatePath(file)));
        }
        // For these three groups, which have several templates, the named entry must be the
        // standard mask.
        QCOMPARE(StandardMask(QStringLiteral("Hydraulik"))->name, QStringLiteral("FITO ostrel"));
        QCOMPARE(StandardMask(QStringLiteral("Mechanik"))->name, QStringLiteral("ostrel"));
        QCOMPARE(StandardMask(QStringLiteral("Statik"))->name, QStringLiteral("ostrel"));
    }

    // Without a pipe diameter the hydraulics sheet ends before its zeta page.
    void hydraulicsSheetWithoutPipe()
    {
        // Unlike sheets, this test loads into a CalculationSheet's own document, so that its
        // renderer and paginate work on the filled text.
        CalculationSheet sheet;
        SheetPage page;
        QVERIFY(LoadTemplate(TemplatePath(QStringLiteral("Hydraulik FOTI ostrel.rtf")), sheet.document(), page));
        // ReportVariables returns a reference, so the assignment below replaces the list kept for
        // the "Hydraulik" group, not a copy.
        ReportList &hydraulics = ReportVariables(QStringLiteral("Hydraulik"));
        hydraulics = ValuesFor(Hydraulics);
        // Index 42 of Hydraulics is "%idr%"; clearing its value models the missing pipe diameter
        // named in the test's comment.
        hydraulics[42].VarValue.clear();
        FillMasks(sheet.document(), QStringLiteral("Hydraulik"), hydraulics);
        // The renderer's page count is taken before the group-aware sheet.paginate, so it is the
        // full length including the zeta page; the sheet must then report one page fewer.
        const int pages = sheet.renderer().paginate();
        QCOMPARE(sheet.paginate(QStringLiteral("Hydraulik")), pages - 1);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hydraulik.pdf"));
        QVERIFY(sheet.renderer().writePdf(pdf));
        // The written PDF must have the shortened page count, and its last page must not show the
        // zeta text.
        QCOMPARE(PdfPageCount(pdf), pages - 1);
        QVERIFY(!PdfPageText(pdf, pages - 1).contains(QStringLiteral("Zeta")));
    }
};

QTEST_MAIN(TestStandardMasks)
#include "tst_standardmasks.moc"
