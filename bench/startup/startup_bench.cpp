// Time from process start to the first drawn frame, and resident memory at that moment, for
// Kelmora and for a bare GTK 2 window of the same size (the toolkit's floor). Both programs run
// unchanged; the preloaded first-frame probe reports from inside them. Needs an X display.
//
//   startup_bench [--runs=N] [benchmark flags]     (N repetitions of each, default 21)
//
// The repetitions of the two programs take turns in random order, so that a change in the
// machine's load (other builds on a shared machine) falls on both alike; each program is started
// once unmeasured first, so that neither pays alone for reading its files from disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct FirstFrame {
    double seconds;
    double residentKilobytes;
};

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Reads the probe's report "<CLOCK_MONOTONIC ns> <VmRSS kB>\n"; false when it is not one.
bool readReport(std::string_view report, std::int64_t& frameAt, long& kilobytes) {
    const char* end = report.data() + report.size();
    const auto time = std::from_chars(report.data(), end, frameAt);
    if (time.ec != std::errc{} || time.ptr == end || *time.ptr != ' ') {
        return false;
    }
    return std::from_chars(time.ptr + 1, end, kilobytes).ec == std::errc{};
}

// Starts `program` with the probe preloaded and its report pipe on descriptor 3.
FirstFrame launch(const char* program) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> environment{std::string("LD_PRELOAD=") + KELMORA_PROBE};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0) {
            environment.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (auto& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const std::int64_t start = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }

    char text[64] = {};
    pollfd ready{report[0], POLLIN, 0};
    ssize_t length = -1;
    if (poll(&ready, 1, 20'000) == 1) {
        length = read(report[0], text, sizeof text - 1);
    }
    close(report[0]);
    if (length <= 0) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::int64_t frameAt = 0;
    long kilobytes = 0;
    if (length <= 0 || !readReport({text, static_cast<std::size_t>(length)}, frameAt, kilobytes)) {
        throw std::runtime_error(std::string(program) + " drew no frame (is DISPLAY set?)");
    }
    return {static_cast<double>(frameAt - start) * 1e-9, static_cast<double>(kilobytes)};
}

void firstFrame(benchmark::State& state, const char* program) {
    for ([[maybe_unused]] auto _ : state) {
        try {
            const FirstFrame frame = launch(program);
            state.SetIterationTime(frame.seconds);
            state.counters["rss_kB"] = frame.residentKilobytes;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

// Passes everything on to the console and keeps the medians for the ratios at the end.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    MedianKeeper() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name + "/" + run.run_name.args] = {
                    run.GetAdjustedRealTime(), run.counters.at("rss_kB").value};
            }
        }
    }
    std::map<std::string, std::pair<double, double>> medians;
};

// Takes --runs=N out of the arguments and puts the interleaving first, where a flag given on the
// command line can still overrule it.
int takeRuns(std::vector<char*>& arguments) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    int runs = 21;
    std::vector<char*> kept{arguments.front(), interleave};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (std::strncmp(arguments[i], "--runs=", 7) == 0) {
            const std::string_view count(arguments[i] + 7);
            std::from_chars(count.data(), count.data() + count.size(), runs);
        } else {
            kept.push_back(arguments[i]);
        }
    }
    arguments = std::move(kept);
    return runs > 0 ? runs : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const int runs = takeRuns(arguments);
    for (const auto& [name, program] : {std::pair{"bare_gtk2_window", KELMORA_BARE_WINDOW},
                                        std::pair{"kelmora", KELMORA_BINARY}}) {
        try {
            launch(program);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        benchmark::RegisterBenchmark(name, firstFrame, program)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(runs)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.medians.find("bare_gtk2_window/");
    const auto kelmora = reporter.medians.find("kelmora/");
    if (bare == reporter.medians.end() || kelmora == reporter.medians.end()) {
        std::fprintf(stderr, "no medians: a program failed to draw its window\n");
        return 1;
    }
    std::printf(
        "\nmedian of %d runs: first frame %.1f ms vs %.1f ms (ratio %.3f), "
        "resident memory %.0f kB vs %.0f kB (ratio %.3f)\n",
        runs, kelmora->second.first, bare->second.first, kelmora->second.first / bare->second.first,
        kelmora->second.second, bare->second.second, kelmora->second.second / bare->second.second);
    return 0;
}
