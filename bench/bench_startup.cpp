// Start-up to the first painted main window, and the peak memory then, of
// the program beside a minimal Qt dialog with menu bar, toolbar and status
// bar. Each start is a fresh process, timed from just before the start to
// the end of its first paint (FirstPaintProbe.cpp reports it).
//
// The program's child is the program's own main() (app/main.cpp) with the
// probe linked in, splash and all; the time the splash stays on screen, its
// fixed display time, is measured by the probe and taken off. The children
// run on the offscreen platform unless QT_QPA_PLATFORM names another (for
// instance xcb, with DISPLAY set to an Xvfb server).
//
// The two programs take turns, start by start, in the order program, dialog,
// dialog, program, ..., so that neither is always the one started right
// after the other, and both see the same spells of load of a shared host.
// --starts=N sets the number of starts of each (41 unless given);
// --program=PATH starts another build of the program's child in place of
// this build's, to set two versions side by side.
//
// Counters: quendra_ms and minimal_ms, the median start-up times; ratio,
// the ratio of those two medians; quendra_q1_ms, quendra_q3_ms and the same
// for minimal, their quartiles, to show the spread; splash_ms, the median
// display time taken off; quendra_rss_kb, minimal_rss_kb and rss_ratio, the
// same for the peak memory.

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Options {
    int starts = 41;
    std::string program = QUENDRA_CHILD;
};
Options g_options;

struct Report {
    long long paintedNs = 0;
    long long splashNs = 0;
    long maxRssKb = 0;
};

long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts `path`, reads the probe's line from its stdout and waits for it.
Report RunChild(const char* path)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* const argv[] = {const_cast<char*>(path), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        throw std::runtime_error(std::string("cannot start ") + path);
    }
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Report report;
    if (std::sscanf(text.c_str(), "painted_ns=%lld splash_ns=%lld maxrss_kb=%ld", &report.paintedNs,
                    &report.splashNs, &report.maxRssKb) != 3
        || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(path) + " gave no report: " + text);
    return report;
}

// The value below which a fraction `q` of the values lie (nearest rank).
double Quantile(std::vector<double> values, double q)
{
    const auto at = values.begin() + std::ptrdiff_t(q * double(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double Median(const std::vector<double>& values)
{
    return Quantile(values, 0.5);
}

// One start of `path`: the time to its first painted window without the
// splash's display time, in ms, that display time, and its peak memory then.
struct StartFigures {
    double milliseconds;
    double splashMilliseconds;
    double maxRssKb;
};

StartFigures StartOnce(const char* path)
{
    const long long started = SteadyNanoseconds();
    const Report report = RunChild(path);
    return {double(report.paintedNs - started - report.splashNs) * 1e-6, double(report.splashNs) * 1e-6,
            double(report.maxRssKb)};
}

struct Starts {
    std::vector<double> milliseconds, splashMilliseconds, maxRssKb;

    void Add(const StartFigures& start)
    {
        milliseconds.push_back(start.milliseconds);
        splashMilliseconds.push_back(start.splashMilliseconds);
        maxRssKb.push_back(start.maxRssKb);
    }
};

// One iteration is one start of each program, in alternating order. The
// iteration's time is the program's.
void StartUp(benchmark::State& state)
{
    Starts quendra, minimal;
    bool programFirst = true;
    for (auto _ : state) {
        StartFigures program {}, peer {};
        try {
            if (programFirst) {
                program = StartOnce(g_options.program.c_str());
                peer = StartOnce(MINIMAL_DIALOG_CHILD);
            } else {
                peer = StartOnce(MINIMAL_DIALOG_CHILD);
                program = StartOnce(g_options.program.c_str());
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        programFirst = !programFirst;
        state.SetIterationTime(program.milliseconds * 1e-3);
        quendra.Add(program);
        minimal.Add(peer);
    }
    const double quendraMs = Median(quendra.milliseconds);
    const double minimalMs = Median(minimal.milliseconds);
    state.counters["quendra_ms"] = quendraMs;
    state.counters["minimal_ms"] = minimalMs;
    state.counters["ratio"] = quendraMs / minimalMs;
    state.counters["quendra_q1_ms"] = Quantile(quendra.milliseconds, 0.25);
    state.counters["quendra_q3_ms"] = Quantile(quendra.milliseconds, 0.75);
    state.counters["minimal_q1_ms"] = Quantile(minimal.milliseconds, 0.25);
    state.counters["minimal_q3_ms"] = Quantile(minimal.milliseconds, 0.75);
    state.counters["splash_ms"] = Median(quendra.splashMilliseconds);
    const double quendraRss = Median(quendra.maxRssKb);
    const double minimalRss = Median(minimal.maxRssKb);
    state.counters["quendra_rss_kb"] = quendraRss;
    state.counters["minimal_rss_kb"] = minimalRss;
    state.counters["rss_ratio"] = quendraRss / minimalRss;
}

// Takes this benchmark's own options out of the arguments, leaving Google
// Benchmark's; false when one is malformed.
bool TakeOptions(int& argc, char** argv)
{
    constexpr std::string_view starts = "--starts=";
    constexpr std::string_view program = "--program=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(starts))
            g_options.starts = std::atoi(argv[i] + starts.size());
        else if (argument.starts_with(program))
            g_options.program = argument.substr(program.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return g_options.starts > 0 && !g_options.program.empty();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    // The program's splash makes each pair of starts last about 1.7 s.
    if (!TakeOptions(argc, argv)) {
        std::fprintf(stderr, "bench_startup: --starts takes a positive number, --program a path\n");
        return 1;
    }
    benchmark::RegisterBenchmark("StartUp", StartUp)->UseManualTime()->Iterations(g_options.starts)->Unit(benchmark::kMillisecond);
    return RunBenchmarks(argc, argv);
}
