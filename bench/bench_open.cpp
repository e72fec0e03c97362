// Opening a signal file, the action a user waits for after choosing it in
// Apri: the strict reading alone, and the whole opening of the main window
// (reading, the engine run of the check in a window never shown, the run
// that fills the panes, the file's samples put back), without the painting
// that follows. The files are those of a PSK run with `points` samples,
// written by the program's own save; each benchmark first checks that the
// file opens.
#include "RunBenchmarks.h"

#include "app/QuendraDlg.h"
#include "brevant/SignalFileText.h"
#include "files/SignalFileReader.h"
#include "files/SignalRecord.h"
#include "res/InstallResources.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// A PSK run of about `points` samples (8 bits, 1500 Hz), its modulated
// signal with `harmonics` harmonics, written as the window saves it.
QByteArray FileOfRun(CQuendraDlg& window, unsigned points, unsigned harmonics)
{
    ModParams& p = window.Params();
    p.sequence = QStringLiteral("10110010");
    p.carrierFrequency = 1500.0;
    p.carrierAmplitude = 1.0;
    p.simTime = (points - 1) / (25.0 * 1500.0);
    p.deviation = 500.0;
    p.phaseShift = 180.0 * RAD_PER_DEG;
    p.scheme = SCHEME_PSK;
    window.ModulatePhase();
    CSignal signal = window.Modulated();
    signal.DoSpettro(harmonics);
    return SignalFileText(signal, RecordMember(p));
}

void BM_ReadSignalFile(benchmark::State& state)
{
    CQuendraDlg window;
    const QByteArray bytes = FileOfRun(window, unsigned(state.range(0)), unsigned(state.range(1)));
    if (!std::holds_alternative<SignalFileContents>(ReadSignalFile(bytes))) {
        state.SkipWithError("the file does not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSignalFile(bytes));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadSignalFile)->Args({751, 7})->Args({3000, 7})->Args({3000, 100001})->Unit(benchmark::kMillisecond);

void BM_OpenSignalFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aperto.sig"));
    auto writer = std::make_unique<CQuendraDlg>();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FileOfRun(*writer, unsigned(state.range(0)), 7)) < 0) {
        state.SkipWithError("the file could not be written");
        return;
    }
    file.close();
    CQuendraDlg window;
    window.InitModal();
    if (!window.OpenSignalFile(path) || window.Modulated().m_nPunti != writer->Modulated().m_nPunti) {
        state.SkipWithError("the file does not open");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(window.OpenSignalFile(path));
}
BENCHMARK(BM_OpenSignalFile)->Arg(751)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    InstallResources();
    return RunBenchmarks(argc, argv);
}
