// Start-up to the first painted main window, and the peak memory then, of
// the program beside a minimal Qt dialog with menu bar, toolbar and status
// bar. Each iteration starts a fresh process and times it from just before
// the start to the end of its first paint (FirstPaintProbe.cpp reports it).
//
// The program's child is the program's own main() (app/main.cpp) with the
// probe linked in, splash and all; the time the splash stays on screen, its
// fixed display time, is measured by the probe and taken off. The children
// run on the offscreen platform unless QT_QPA_PLATFORM names another (for
// instance xcb, with DISPLAY set to an Xvfb server).
//
// Counters, medians over the iterations: quendra_ms and minimal_ms, the
// start-up times; ratio, of the program's to the dialog's within each
// iteration; splash_ms, the display time taken off; quendra_rss_kb,
// minimal_rss_kb and rss_ratio, the same for the peak memory.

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
#include <vector>

extern char** environ;

namespace {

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

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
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

// Each iteration starts the program and then the minimal dialog, so that
// both see the same machine; the medians and the median ratios resist the
// other loads of a shared host. Time is the program's.
void StartUp(benchmark::State& state)
{
    std::vector<double> quendra, minimal, ratio, splash, quendraRss, minimalRss, rssRatio;
    for (auto _ : state) {
        StartFigures program {}, peer {};
        try {
            program = StartOnce(QUENDRA_CHILD);
            peer = StartOnce(MINIMAL_DIALOG_CHILD);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(program.milliseconds * 1e-3);
        quendra.push_back(program.milliseconds);
        minimal.push_back(peer.milliseconds);
        ratio.push_back(program.milliseconds / peer.milliseconds);
        splash.push_back(program.splashMilliseconds);
        quendraRss.push_back(program.maxRssKb);
        minimalRss.push_back(peer.maxRssKb);
        rssRatio.push_back(program.maxRssKb / peer.maxRssKb);
    }
    state.counters["quendra_ms"] = Median(quendra);
    state.counters["minimal_ms"] = Median(minimal);
    state.counters["ratio"] = Median(ratio);
    state.counters["splash_ms"] = Median(splash);
    state.counters["quendra_rss_kb"] = Median(quendraRss);
    state.counters["minimal_rss_kb"] = Median(minimalRss);
    state.counters["rss_ratio"] = Median(rssRatio);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    // Fifteen pairs: the program's splash makes each pair last about 1.6 s.
    benchmark::RegisterBenchmark("StartUp", StartUp)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
