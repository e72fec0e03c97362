// Engine runs beside their two peers, each figure a ratio taken within one
// iteration, call by call:
//  - a bare loop of the vector sines the run takes (SLEEF's, on the same
//    vector unit, over phases already reduced, nothing else in the loop):
//    the carrier's n and the modulated signal's n sines, for QAM a sine and
//    a cosine per sample of its symbols;
//  - bench/numpy_engine.py's plain NumPy formulation of the same signals, in
//    an embedded Python (when the build found one with NumPy).
// Every scheme at the dialog's defaults with T = 0.02 s (n = 751) and 0.1 s
// (the cut at n = 3000). Before timing, each case checks the run against the
// independent oracle of the tests and the NumPy signals against the run.
// Counters: medians of run_us, bare_us and numpy_us, and the medians of the
// per-iteration ratios run_per_bare and numpy_per_run.
//
// --write_signals=FILE (taken out before Google Benchmark reads the options)
// writes the pulse train, carrier and modulated signal of ASK, FSK, PSK and
// 4-QAM at 751 and 3000 samples, as CSV with every value in its shortest
// exact form, for bench/numpy_engine.py --check.

#include "BareSines.h"
#include "EngineKernels.h"
#include "EngineOracle.h"
#ifdef QUENDRA_BENCH_NUMPY
#include "NumpyPeer.h"
#endif

#include "engine/BitClock.h"
#include "engine/EngineConstants.h"
#include "engine/TimeAxis.h"
#include "params/ModParams.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    std::string scheme;  // as numpy_engine.py names it
    ModScheme code;
    double simTime;
};

ModParams Record(ModScheme scheme, double simTime)
{
    ModParams p;
    p.sequence = QStringLiteral("10101010");
    p.carrierFrequency = 1500.0;
    p.simTime = simTime;
    p.carrierAmplitude = 1.0;
    p.deviation = 500.0;
    p.phaseShift = 180.0 * RAD_PER_DEG;
    p.scheme = scheme;
    return p;
}

bool g_withoutNumpy = false;  // --without_numpy: the run and the bare loop alone

#ifdef QUENDRA_BENCH_NUMPY
NumpyPeer& Numpy()
{
    static NumpyPeer peer(QUENDRA_BENCH_DIR);
    return peer;
}
#endif

// How many samples of a QAM run carry symbols: up to the first sample of
// bit a, a the number of symbols.
unsigned SymbolSamples(const ModParams& p, unsigned n)
{
    const qsizetype symbols = p.sequence.size() / (p.scheme == SCHEME_QAM4 ? 2 : 4);
    engine::BitClock clock(p.sequence.size(), p.simTime, 1.0 / p.carrierFrequency, engine::TIME_AXIS.data(), n);
    unsigned first = 0;
    for (qsizetype bit = 0; bit < symbols && first < n; ++bit)
        first = clock.NextBitStart();
    return first;
}

double LargestDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return INFINITY;
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// Empty when the run agrees with the oracle, else what differs.
std::string CheckAgainstOracle(const ModParams& p, const KernelRun& run)
{
    const oracle::Run expected = oracle::Compute(p);
    if (run.modulating.x != expected.x || run.carrier.x != expected.x || run.modulated.x != expected.x)
        return "time axis or sample count differs from the oracle's";
    if (run.modulating.y != expected.modulating)
        return "pulse train differs from the oracle's";
    if (LargestDifference(run.carrier.y, expected.carrier) > oracle::SampleTolerance(p)
        || LargestDifference(run.modulated.y, expected.modulated) > oracle::SampleTolerance(p))
        return "samples differ from the oracle's";
    return {};
}

// Reduced phases spread over one period, like those the engine takes sines of.
std::vector<double> SpreadPhases(unsigned n)
{
    std::vector<double> phases(n);
    for (unsigned i = 0; i < n; ++i)
        phases[i] = std::fmod(double(i) * 0.6180339887498949 * engine::PHASE_PERIOD, engine::PHASE_PERIOD);
    return phases;
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void CompareRun(benchmark::State& state, const Case& c)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    const ModParams p = Record(c.code, c.simTime);
    KernelRun run;
    RunKernels(p, run);
    if (const std::string wrong = CheckAgainstOracle(p, run); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    const unsigned n = unsigned(run.modulated.y.size());
    const bool qam = c.code == SCHEME_QAM4 || c.code == SCHEME_QAM16;
    const unsigned symbolSamples = qam ? SymbolSamples(p, n) : 0;
    const std::vector<double> phases = SpreadPhases(n);
    std::vector<double> sines(n), cosines(n);

    bool withNumpy = false;
#ifdef QUENDRA_BENCH_NUMPY
    NumpyPeer& numpy = Numpy();
    if (!g_withoutNumpy && numpy.Ready() && numpy.Prepare(c.scheme, c.simTime) && numpy.TimedCall() >= 0.0) {
        const double scale = qam ? 1.5 : p.carrierAmplitude;
        const std::vector<double>* ours[] = {&run.modulating.y, &run.carrier.y, &run.modulated.y};
        for (int which = 0; which < 3; ++which) {
            if (LargestDifference(numpy.LastSignal(which), *ours[which]) > 1e-6 * scale) {
                state.SkipWithError("the NumPy signals differ from the run's");
                return;
            }
        }
        withNumpy = true;
    }
#endif

    const auto timeRun = [&] {
        const Clock::time_point start = Clock::now();
        RunKernels(p, run);
        benchmark::DoNotOptimize(run.modulated.y.data());
        benchmark::ClobberMemory();
        return seconds(start, Clock::now());
    };
    const auto timeBare = [&] {
        const Clock::time_point start = Clock::now();
        BareVectorSines(phases.data(), sines.data(), nullptr, n);  // the carrier's
        if (qam)
            BareVectorSines(phases.data(), sines.data(), cosines.data(), symbolSamples);
        else
            BareVectorSines(phases.data(), sines.data(), nullptr, n);
        benchmark::DoNotOptimize(sines.data());
        benchmark::DoNotOptimize(cosines.data());
        benchmark::ClobberMemory();
        return seconds(start, Clock::now());
    };

    // The run and the bare loop, taking turns at going first from one call
    // to the next; returns run / bare.
    bool bareFirst = false;
    const auto timePair = [&](double& runSeconds, double& bareSeconds) {
        const double bareBefore = bareFirst ? timeBare() : 0.0;
        runSeconds = timeRun();
        bareSeconds = bareFirst ? bareBefore : timeBare();
        bareFirst = !bareFirst;
        return runSeconds / bareSeconds;
    };

    std::vector<double> runTimes, bareTimes, numpyTimes, runPerBare, runPerBareAfterNumpy, numpyPerRun;
    for (auto _ : state) {
        double runSeconds = 0.0;
        double bareSeconds = 0.0;
#ifdef QUENDRA_BENCH_NUMPY
        // NumPy's call, then the pair: both of the pair find the caches as a
        // NumPy call leaves them, and NumPy finds them as the pair does.
        if (withNumpy) {
            const double numpySeconds = numpy.TimedCall();
            runPerBareAfterNumpy.push_back(timePair(runSeconds, bareSeconds));
            numpyTimes.push_back(numpySeconds * 1e6);
            numpyPerRun.push_back(numpySeconds / runSeconds);
        }
#endif
        // The pair again, each right after its own last call: the arithmetic
        // of each, with its code and data where it left them.
        runPerBare.push_back(timePair(runSeconds, bareSeconds));
        state.SetIterationTime(runSeconds);
        runTimes.push_back(runSeconds * 1e6);
        bareTimes.push_back(bareSeconds * 1e6);
    }
    state.counters["samples"] = n;
    state.counters["run_us"] = Median(runTimes);
    state.counters["bare_us"] = Median(bareTimes);
    state.counters["run_per_bare"] = Median(runPerBare);
    if (withNumpy) {
        state.counters["after_numpy"] = Median(runPerBareAfterNumpy);
        state.counters["numpy_us"] = Median(numpyTimes);
        state.counters["numpy_per_run"] = Median(numpyPerRun);
    }
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = [] {
        const std::pair<const char*, ModScheme> schemes[] = {
            {"ASK", SCHEME_ASK}, {"OOK", SCHEME_OOK},   {"FSK", SCHEME_FSK},   {"CPFSK", SCHEME_CPFSK},
            {"PSK", SCHEME_PSK}, {"DPSK", SCHEME_DPSK}, {"QAM4", SCHEME_QAM4}, {"QAM16", SCHEME_QAM16},
        };
        std::vector<Case> list;
        for (const double simTime : {0.02, 0.1}) {
            for (const auto& [name, code] : schemes)
                list.push_back({name, code, simTime});
        }
        return list;
    }();
    return cases;
}

std::string Exact(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

void WriteSignals(const std::string& path)
{
    std::ofstream out(path);
    out << "record,j,x,modulating,carrier,modulated\n";
    const std::pair<const char*, ModScheme> schemes[] = {
        {"ASK", SCHEME_ASK}, {"FSK", SCHEME_FSK}, {"PSK", SCHEME_PSK}, {"QAM4", SCHEME_QAM4}};
    for (const double simTime : {0.02, 0.1}) {
        for (const auto& [name, scheme] : schemes) {
            KernelRun run;
            RunKernels(Record(scheme, simTime), run);
            const std::string record = std::string(name) + "/" + std::to_string(run.modulated.y.size());
            for (std::size_t j = 0; j < run.modulated.y.size(); ++j)
                out << record << ',' << j << ',' << Exact(run.modulated.x[j]) << ',' << Exact(run.modulating.y[j])
                    << ',' << Exact(run.carrier.y[j]) << ',' << Exact(run.modulated.y[j]) << '\n';
        }
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// Takes --write_signals=FILE out of argv; returns FILE, or "" without it.
std::string TakeSignalsOption(int& argc, char** argv)
{
    constexpr std::string_view option = "--write_signals=";
    std::string path;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(option))
            path = argv[i] + option.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return path;
}

// Takes `flag` out of argv; true when it was there.
bool TakeFlag(int& argc, char** argv, std::string_view flag)
{
    bool found = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (argv[i] == flag)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string signalsPath = TakeSignalsOption(argc, argv);
    g_withoutNumpy = TakeFlag(argc, argv, "--without_numpy");
    if (!signalsPath.empty())
        WriteSignals(signalsPath);
#ifdef QUENDRA_BENCH_NUMPY
    if (!Numpy().Ready())
        std::fprintf(stderr, "bench_engine: no NumPy peer (%s)\n", Numpy().Error().c_str());
#endif
    for (const Case& c : Cases()) {
        const std::string name = c.scheme + "/" + (c.simTime < 0.05 ? "751" : "3000");
        benchmark::RegisterBenchmark(name.c_str(), CompareRun, c)->UseManualTime();
    }
    return RunBenchmarks(argc, argv);
}
