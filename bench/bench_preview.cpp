// Opening the print preview for the mechanics sheet: load the template,
// fill all 49 report variables, lay the sheet out on pages. The second
// benchmark adds writing the pages as PDF, the work a word processor does
// when it converts the filled sheet.

#include "reports/CalculationSheet.h"
#include "reports/MaskFiller.h"
#include "reports/rtf/RtfReader.h"
#include "reports/rtf/RtfTable.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Group = QStringLiteral("Mechanik");

const MaskEntry MechanicsMask{QStringLiteral("ostrel"), Group,
                              QStringLiteral(SPALTRIX_SOURCE_DIR "/install/Masken/Mechanik ostrel.rtf")};

// A calculated mechanics list: 49 values, four of them with a verdict.
ReportList MechanicsVariables()
{
    const QStringList names = {
        "%ad1%", "%id1%", "%ad2%", "%id2%", "%adm%", "%idm%", "%l%", "%nsr%", "%bsr%", "%lu%", "%tol%", "%pod%",
        "%pss%", "%nss%", "%pitch%", "%sw%", "%mat%", "%e%", "%k%", "%t%", "%p%", "%q%", "%s1%", "%s2%", "%s3%",
        "%v%", "%c1%", "%c2%", "%bo%", "%ho%", "%bs%", "%hs%", "%lo%", "%ls%", "%hoe%", "%hsw%", "%hsw50%",
        "%he1%", "%ade%", "%ide%", "%z%", "%n1%", "%n2%", "%pe%", "%u%", "%pp%", "%adeide%", "%pi%", "%he2%"};
    ReportList list;
    for (int i = 0; i < names.size(); ++i) {
        const quint32 colour = names[i] == QLatin1String("%pp%") ? Verdict::Failed
            : QStringList{"%pe%", "%pi%", "%he2%"}.contains(names[i]) ? Verdict::Passed
                                                                       : Verdict::None;
        list.append({names[i], QStringLiteral("%1,%2").arg(100 + 7 * i).arg(i % 100, 2, 10, QLatin1Char('0')), colour});
    }
    return list;
}

void BM_OpenMechanicsSheet(benchmark::State &state)
{
    const ReportList variables = MechanicsVariables();
    CalculationSheet sheet; // the preview keeps one sheet and empties it on opening
    for (auto _ : state) {
        sheet.load(MechanicsMask);
        FillMasks(sheet.document(), Group, variables);
        benchmark::DoNotOptimize(sheet.paginate(Group));
    }
}
BENCHMARK(BM_OpenMechanicsSheet)->Unit(benchmark::kMillisecond);

// The three steps of opening on their own.
void BM_LoadMechanicsTemplate(benchmark::State &state)
{
    CalculationSheet sheet;
    for (auto _ : state)
        sheet.load(MechanicsMask);
}
BENCHMARK(BM_LoadMechanicsTemplate)->Unit(benchmark::kMillisecond);

void BM_FillMechanicsSheet(benchmark::State &state)
{
    const ReportList variables = MechanicsVariables();
    CalculationSheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.load(MechanicsMask);
        state.ResumeTiming();
        FillMasks(sheet.document(), Group, variables);
    }
}
BENCHMARK(BM_FillMechanicsSheet)->Unit(benchmark::kMillisecond);

void BM_PaginateMechanicsSheet(benchmark::State &state)
{
    const ReportList variables = MechanicsVariables();
    CalculationSheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.load(MechanicsMask);
        FillMasks(sheet.document(), Group, variables);
        state.ResumeTiming();
        benchmark::DoNotOptimize(sheet.paginate(Group));
    }
}
BENCHMARK(BM_PaginateMechanicsSheet)->Unit(benchmark::kMillisecond);

void BM_MechanicsSheetToPdf(benchmark::State &state)
{
    const ReportList variables = MechanicsVariables();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Mechanik.pdf"));
    CalculationSheet sheet;
    for (auto _ : state) {
        sheet.load(MechanicsMask);
        FillMasks(sheet.document(), Group, variables);
        sheet.paginate(Group);
        benchmark::DoNotOptimize(sheet.renderer().writePdf(pdf));
    }
}
BENCHMARK(BM_MechanicsSheetToPdf)->Unit(benchmark::kMillisecond);

// One paragraph of state.range(0) MiB, every 20th byte starting a
// placeholder: the cost of filling must grow with the size, not its square.
void BM_ReplaceInHugeParagraph(benchmark::State &state)
{
    const QByteArray chunk = "Wert %sw% mm;      ";
    const QByteArray rtf = "{\\rtf1 " + chunk.repeated(state.range(0) * 1024 * 1024 / chunk.size()) + "\\par}";
    QTextDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        ReadRtf(rtf, doc);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReplacePlaceholder(doc, QStringLiteral("%sw%"), QStringLiteral("0,15")));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReplaceInHugeParagraph)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// A template with a table of state.range(0) rows and the most columns a
// sheet shows, from reading to the written PDF.
void BM_WideTableSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tabelle.rtf"));
    QByteArray row = "\\trowd";
    for (int cell = 1; cell <= RtfMaxColumns; ++cell)
        row += "\\cellx" + QByteArray::number(cell * 400);
    row += "\\pard\\intbl " + QByteArray("12,5\\cell ").repeated(RtfMaxColumns) + "\\row\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\\rtf1 " + row.repeated(state.range(0)) + "}");
    file.close();
    const QString pdf = dir.filePath(QStringLiteral("Tabelle.pdf"));
    CalculationSheet sheet;
    for (auto _ : state) {
        sheet.load(MaskEntry{QStringLiteral("Tabelle"), Group, path});
        sheet.paginate(Group);
        benchmark::DoNotOptimize(sheet.renderer().writePdf(pdf));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * RtfMaxColumns);
}
BENCHMARK(BM_WideTableSheet)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
