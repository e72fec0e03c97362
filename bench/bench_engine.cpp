// One engine run against a plain loop of as many std::sin calls as its
// formulas take as written, both timed in every iteration of the same
// benchmark. Each case checks its answer before it is timed. Time is the
// run's; the counters give the run's and the sine loop's median times in ns
// and the median ratio run / sine loop.
//
// Sines of the formulas over n samples: the sample count and the level fill
// each run the bit clock (2n), the carrier takes n, ASK, OOK, FSK, CPFSK and
// PSK n, DPSK 2n (its own pulse train, then the samples), and QAM one clock
// sine per sample up to the one that ends the symbols plus a sine and a
// cosine per symbol sample. The run itself takes far fewer: one pass of the
// clock, which needs a sine only next to the zeros of its sine, and each
// carrier sine once, lent to the keyings whose phase has the same bits (see
// RunTables.h). A ratio below 1 is what that sharing gains.
//
// --write_signals=FILE (taken out before Google Benchmark reads the options)
// writes the pulse train, carrier and modulated signal of ASK, FSK, PSK and
// 4-QAM at the dialog's defaults, 751 and 3000 samples, as CSV with every
// value in its shortest exact form, for bench/numpy_engine.py --check.

#include "engine/BitClock.h"
#include "engine/Carrier.h"
#include "engine/EngineConstants.h"
#include "engine/EngineRun.h"
#include "engine/PulseTrain.h"
#include "params/ModParams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    std::string name;
    ModScheme scheme;  // 0: pulse train and carrier only
    double simTime;
    unsigned count;
    int checkIndex;    // a modulated sample with a known value
    double checkValue;
};

ModParams Record(const Case& c)
{
    ModParams p;
    p.sequence = QStringLiteral("10101010");
    p.carrierFrequency = 1500.0;
    p.simTime = c.simTime;
    p.carrierAmplitude = 1.0;
    p.deviation = 500.0;
    p.phaseShift = DegreesToRadians(180.0);
    p.scheme = c.scheme;
    return p;
}

// First sample of bit `bit` of the train, or count when it does not appear.
unsigned FirstSampleOfBit(const ModParams& p, unsigned count, qsizetype bit)
{
    engine::BitClock clock(engine::BitRate(p.simTime, p.sequence.size()), 1.0 / p.carrierFrequency);
    double t = 0.0;
    for (unsigned j = 0; j < count; ++j) {
        if (clock.Advance(t).bit >= bit)
            return j;
        t = t + engine::SAMPLE_STEP;
    }
    return count;
}

unsigned SinesOfRun(const ModParams& p, unsigned n)
{
    const unsigned train = 3 * n;
    switch (p.scheme) {
    case 0:
        return train;
    case SCHEME_DPSK:
        return train + 2 * n;
    case SCHEME_QAM4:
    case SCHEME_QAM16: {
        const qsizetype symbols = p.sequence.size() / (p.scheme == SCHEME_QAM4 ? 2 : 4);
        const unsigned symbolSamples = FirstSampleOfBit(p, n, symbols);
        return train + std::min(n, symbolSamples + 1) + 2 * symbolSamples;
    }
    default:
        return train + n;
    }
}

void CheckRun(const Case& c, const engine::EngineRun& run)
{
    const auto fail = [&c](const char* what) { throw std::runtime_error(c.name + ": " + what); };
    if (run.modulating.x.size() != c.count)
        fail("wrong sample count");
    if (std::abs(run.carrier.y[6] - 0.998026728) > 1e-9)
        fail("wrong carrier sample");
    if (c.scheme != 0 && std::abs(run.modulated.y[std::size_t(c.checkIndex)] - c.checkValue) > 1e-8)
        fail("wrong modulated sample");
}

// The first two steps of a run, as RunEngine takes them: the pulse train and
// the carrier.
void BuildTrainAndCarrier(const ModParams& p, engine::EngineRun& run)
{
    const double period = 1.0 / p.carrierFrequency;
    run.tables.bits.Run(p.sequence.size(), p.simTime, period);
    const unsigned n = run.tables.bits.Count();
    run.modulating.x.resize(n);
    run.modulating.y.resize(n);
    run.carrier.x.resize(n);
    run.carrier.y.resize(n);
    engine::FillPulseLevels(p.sequence, run.tables.bits, run.modulating.x.data(),
                            run.modulating.y.data(), n);
    run.tables.carrier.Fill(p.carrierFrequency, period, n);
    engine::FillCarrier(p, run.tables.carrier, run.carrier.x.data(), run.carrier.y.data(), n);
}

// Reduced phases spread over one period, like those the engine takes sines of.
const std::vector<double>& BaselinePhases()
{
    static const std::vector<double> phases = [] {
        std::vector<double> v(4096);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = std::fmod(double(i) * 0.6180339887498949 * engine::PHASE_PERIOD, engine::PHASE_PERIOD);
        return v;
    }();
    return phases;
}

void SineLoop(unsigned sines, std::vector<double>& out)
{
    const std::vector<double>& phases = BaselinePhases();
    const std::size_t mask = phases.size() - 1;
    for (unsigned i = 0; i < sines; ++i)
        out[i & mask] = std::sin(phases[i & mask]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Each iteration times one run and then the sine loop right after it, so both
// see the same machine; the medians resist the other loads of a shared host.
void CompareToSines(benchmark::State& state, const Case& c)
{
    using Clock = std::chrono::steady_clock;
    const ModParams p = Record(c);
    const auto runOnce = c.scheme == 0 ? BuildTrainAndCarrier : engine::RunEngine;
    const unsigned sines = SinesOfRun(p, c.count);
    engine::EngineRun run;
    runOnce(p, run);
    CheckRun(c, run);
    std::vector<double> out(BaselinePhases().size());
    std::vector<double> runNanoseconds;
    std::vector<double> sineNanoseconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        runOnce(p, run);
        benchmark::DoNotOptimize(run.carrier.y.data());
        benchmark::DoNotOptimize(run.modulated.y.data());
        benchmark::ClobberMemory();
        const Clock::time_point ran = Clock::now();
        SineLoop(sines, out);
        const Clock::time_point end = Clock::now();
        const double runSeconds = std::chrono::duration<double>(ran - start).count();
        const double sineSeconds = std::chrono::duration<double>(end - ran).count();
        state.SetIterationTime(runSeconds);
        runNanoseconds.push_back(runSeconds * 1e9);
        sineNanoseconds.push_back(sineSeconds * 1e9);
        ratios.push_back(runSeconds / sineSeconds);
    }
    state.counters["sines"] = sines;
    state.counters["run_ns"] = Median(runNanoseconds);
    state.counters["sine_loop_ns"] = Median(sineNanoseconds);
    state.counters["ratio"] = Median(ratios);
}

const std::vector<Case>& Cases()
{
    // Defaults at 1500 Hz: T = 0.02 s gives 751 samples, T = 0.1 s the cut at
    // 3000. Sample 6 lies in bit 0 (level 1); the QAM symbols start with I.
    const double onHighTone = std::sin(6.0 * engine::SAMPLE_STEP * 2000.0 / 1500.0);
    static const std::vector<Case> cases = {
        {"train+carrier/751", 0, 0.02, 751, 0, 0.0},
        {"train+carrier/3000", 0, 0.1, 3000, 0, 0.0},
        {"ASK/3000", SCHEME_ASK, 0.1, 3000, 6, 0.998026728},
        {"OOK/3000", SCHEME_OOK, 0.1, 3000, 6, 0.998026728},
        {"FSK/3000", SCHEME_FSK, 0.1, 3000, 6, onHighTone},
        {"CPFSK/3000", SCHEME_CPFSK, 0.1, 3000, 6, onHighTone},
        {"PSK/3000", SCHEME_PSK, 0.1, 3000, 6, -0.998026728},
        {"DPSK/3000", SCHEME_DPSK, 0.1, 3000, 6, 0.998026728},
        {"QAM4/3000", SCHEME_QAM4, 0.1, 3000, 0, -1.0},
        {"QAM16/3000", SCHEME_QAM16, 0.1, 3000, 0, 1.0 / 3.0},
    };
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
            engine::EngineRun run;
            engine::RunEngine(Record({name, scheme, simTime, 0, 0, 0.0}), run);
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

} // namespace

int main(int argc, char** argv)
{
    const std::string signalsPath = TakeSignalsOption(argc, argv);
    if (!signalsPath.empty())
        WriteSignals(signalsPath);
    for (const Case& c : Cases())
        benchmark::RegisterBenchmark(c.name.c_str(), CompareToSines, c)->UseManualTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
