#include "SheetTestSupport.h"
#include "core/CalcRecord.h"
#include "core/Folders.h"
#include "reports/CalculationSheet.h"
#include "reports/MaskCatalog.h"
#include "reports/MaskFiller.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The report variables of each module, in the order its calculation sets them.
const QStringList VolumeFlow = {"%vnmax%", "%vnmin%", "%pn%", "%tn1%", "%tn2%", "%pn1%", "%pn2%", "%ppmax%",
                                "%ppmin%", "%tpmax%", "%tpmin%", "%vp%", "%pp%", "%vpwc%", "%ppwc%"};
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
// variables with a colour marker on their sheet
const QStringList Verdicts = {"%pe%", "%pp%", "%pi%", "%he2%", "%lf%"};

QString TemplatePath(const QString &file)
{
    return qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/install/Masken/") + file;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every variable gets a value no template text contains ("<7>"); the
// checks of the mechanics pass or fail by turns.
ReportList ValuesFor(const QStringList &names)
{
    ReportList list;
    for (int i = 0; i < names.size(); ++i) {
        const quint32 colour = !Verdicts.contains(names[i]) ? Verdict::None
            : i % 2                                        ? Verdict::Passed
                                                           : Verdict::Failed;
        list.append({names[i], QStringLiteral("<%1>").arg(i), colour});
    }
    return list;
}

} // namespace

class TestStandardMasks : public QObject
{
    Q_OBJECT

private slots:
    void sheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("Volumenstrom") << "Volumenstrom ostrel.rtf" << "Volumenstrom" << VolumeFlow;
        QTest::newRow("Mechanik ostrel") << "Mechanik ostrel.rtf" << "Mechanik" << Mechanics;
        QTest::newRow("Mechanik Brivan") << "Mechanik Brivan.rtf" << "Mechanik" << Mechanics;
        for (const char *file : {"Hydraulik FITO ostrel.rtf", "Hydraulik FOTI ostrel.rtf", "Hydraulik FITO Brivan.rtf",
                                 "Hydraulik FOTI Brivan.rtf"})
            QTest::newRow(file) << file << "Hydraulik" << Hydraulics;
        QTest::newRow("Konischer Korb") << "Konischer Korb ostrel.rtf" << "Konischer Korb" << ConicalBasket;
        QTest::newRow("Mengenermittlung") << "Mengenermittlung ostrel.rtf" << "Mengenermittlung" << Quantities;
    }

    // Each sheet shows every value of its module and nothing of the
    // placeholders is left but the order data that the preview enters.
    void sheets()
    {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QStringList, names);

        QTextDocument doc;
        SheetPage page;
        QVERIFY(LoadTemplate(TemplatePath(file), doc, page));
        QCOMPARE(page.orientation, QPageLayout::Portrait);
        QCOMPARE(page.size.id(), QPageSize::A4);

        FillMasks(doc, group, ValuesFor(names));
        const QString text = doc.toPlainText();
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(text.contains(QStringLiteral("<%1>").arg(i)), qPrintable(names[i]));
        QVERIFY(text.contains(QStringLiteral("gültig / valid")) || group != QLatin1String("Mechanik"));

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
                                 "Mengenermittlung ostrel.rtf"})
            QTest::newRow(file) << file;
    }

    void backupsAreTheTemplatesThroughTheSubstitution()
    {
        QFETCH(QString, file);
        const auto row = std::find_if(DefaultMasks().begin(), DefaultMasks().end(),
                                      [&](const DefaultMask &mask) { return mask.templateFile == file; });
        QVERIFY(row != DefaultMasks().end());
        const QByteArray backup = ReadBytes(qEnvironmentVariable("SPALTRIX_BINARY_DIR")
                                            + QStringLiteral("/reports/masks/data/") + row->backupFile);
        QVERIFY(!backup.isEmpty());
        QCOMPARE(Reverse(backup), ReadBytes(TemplatePath(file)));
    }

    // The installed mask list names the standard templates as the restore
    // would enter them, and every group's standard mask comes first.
    void installedMaskList()
    {
        QTemporaryDir home;
        SetFolderPaths(home.path());
        QVERIFY(QDir().mkpath(DataFolder()));
        QVERIFY(QFile::copy(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/install/data/data1"),
                            DataFolder() + QStringLiteral("data1")));
        const QList<MaskEntry> masks = ReadMaskList();
        QCOMPARE(masks.size(), 9);
        for (const MaskEntry &mask : masks) {
            const QString file = mask.location.section(QLatin1Char('\\'), -1);
            const bool known = std::any_of(DefaultMasks().begin(), DefaultMasks().end(), [&](const DefaultMask &row) {
                return row.name == mask.name && row.group == mask.group && row.templateFile == file;
            });
            QVERIFY2(known, qPrintable(mask.location));
            QVERIFY(QFile::exists(TemplatePath(file)));
        }
        QCOMPARE(StandardMask(QStringLiteral("Hydraulik"))->name, QStringLiteral("FITO ostrel"));
        QCOMPARE(StandardMask(QStringLiteral("Mechanik"))->name, QStringLiteral("ostrel"));
    }

    // Without a pipe diameter the hydraulics sheet ends before its zeta page.
    void hydraulicsSheetWithoutPipe()
    {
        CalculationSheet sheet;
        SheetPage page;
        QVERIFY(LoadTemplate(TemplatePath(QStringLiteral("Hydraulik FOTI ostrel.rtf")), sheet.document(), page));
        ReportList &hydraulics = ReportVariables(QStringLiteral("Hydraulik"));
        hydraulics = ValuesFor(Hydraulics);
        hydraulics[42].VarValue.clear();
        FillMasks(sheet.document(), QStringLiteral("Hydraulik"), hydraulics);
        const int pages = sheet.renderer().paginate();
        QCOMPARE(sheet.paginate(QStringLiteral("Hydraulik")), pages - 1);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hydraulik.pdf"));
        QVERIFY(sheet.renderer().writePdf(pdf));
        QCOMPARE(PdfPageCount(pdf), pages - 1);
        QVERIFY(!PdfPageText(pdf, pages - 1).contains(QStringLiteral("Zeta")));
    }
};

QTEST_MAIN(TestStandardMasks)
#include "tst_standardmasks.moc"
