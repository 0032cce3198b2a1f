// One request line of spaltrix-calc --jsonl, answered in a loop: parse the
// JSON, set up a fresh field model, calculate, write the answer.json. The
// figures are requests per second on one core; run with taskset -c 0.

#include "cli/HeadlessCalculation.h"
#include "data/TFstuffn.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QByteArray VolumenstromRequest =
    R"({"frame":"FrameVolumenstrom","fields":{"nVSmax":"50000","nVSmin":"40000","nDichte":"1,293",)"
    R"("pDruckMax":"6","pDruckMin":"1","pTempMax":"80","pTempMin":"20"}})";

const QByteArray MechanikRequest =
    R"({"frame":"FrameMechanik","fields":{"nOProfil":"V 25","nSProfil":"T 30","nOWerkstoff":"1.4301",)"
    R"("nSWerkstoff":"1.4571","nASS":"40","nASR":"3","nBSR":"10","nAD1":"300","nAD2":"310",)"
    R"("nLaenge":"1000","nSW":"0,2","nTemp":"20","nDruck":"5"}})";

const QByteArray HydraulikRequest =
    R"({"frame":"FrameHydraulik","fields":{"O_Profil":"V 25","S_Profil":"T 30","Anzahl":"40",)"
    R"("Volumenstrom":"1200","Dichte":"1000","ADklein":"300","ADgroß":"310","Laenge":"1000",)"
    R"("Spaltweite":"0,2","IDRohr":"150"}})";

// A failed calculation is much cheaper than a real one, so a request that
// stops with a message would make the figure meaningless.
bool answeredOk(const QByteArray &line)
{
    return line.contains(R"("ok":true)");
}

void answerInLoop(benchmark::State &state, const QByteArray &request)
{
    const CalculationResult first = AnswerJsonLine(request);
    if (!answeredOk(first.json)) {
        state.SkipWithError(first.json.trimmed().constData());
        return;
    }
    for (auto _ : state) {
        CalculationResult answer = AnswerJsonLine(request);
        if (!answeredOk(answer.json)) {
            state.SkipWithError(answer.json.trimmed().constData());
            break;
        }
        benchmark::DoNotOptimize(answer.json.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Volumenstrom(benchmark::State &state) { answerInLoop(state, VolumenstromRequest); }
BENCHMARK(BM_Volumenstrom)->Unit(benchmark::kMicrosecond);

void BM_Mechanik(benchmark::State &state) { answerInLoop(state, MechanikRequest); }
BENCHMARK(BM_Mechanik)->Unit(benchmark::kMicrosecond);

void BM_Hydraulik(benchmark::State &state) { answerInLoop(state, HydraulikRequest); }
BENCHMARK(BM_Hydraulik)->Unit(benchmark::kMicrosecond);

}

// spaltrix-calc --jsonl runs on a QCoreApplication; so does this.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Fstuffn().openSqlite(QStringLiteral(SPALTRIX_REFERENCE_DB));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
