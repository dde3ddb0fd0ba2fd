// Start-up as the user sees it, for Kelmora and two floors: the time from exec to the map of the
// top-level window, to the first frame with text in it, and the resident memory at that frame.
// The floors are a bare GTK 2 window of the same size with one label (what the toolkit costs at
// all) and Kelmora's window written straight in C (what this window's fonts and controls cost);
// Kelmora over the second is the cost of our own layer. Every program runs unchanged and is
// watched from outside (see outside_watch.hpp). Needs an X display with the Damage extension
// (Xvfb has it) on which no other window covers the measured ones.
//
//   startup_bench [--runs=N] [benchmark flags]     (N starts of each program, default 21)
//
// The starts of the three programs take turns in random order, so that a change in the machine's
// load (other builds on a shared machine) falls on all alike; each program is started once
// unmeasured first, so that none pays alone for reading its files from disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "outside_watch.hpp"

namespace {

using startup::OutsideWatch;
using startup::StartUp;
using startup::TextRows;

struct Program {
    const char* name;
    const char* path;
    TextRows text;  // rows through its first line of text
};

constexpr std::array<Program, 3> kPrograms{{
    {"bare_gtk2_window", KELMORA_BARE_WINDOW, {270, 30}},  // one label, centred in 570 rows
    {"same_window_in_c", KELMORA_SAME_WINDOW, {20, 30}},   // the title line at y 16, 38 high
    {"kelmora", KELMORA_BINARY, {20, 30}},
}};

void startUp(benchmark::State& state, OutsideWatch* watch, const Program* program) {
    for ([[maybe_unused]] auto _ : state) {
        try {
            const StartUp measured = watch->measure(program->path, program->text);
            state.SetIterationTime(measured.firstFrame);
            state.counters["map_ms"] = measured.mapped * 1e3;
            state.counters["rss_kB"] = measured.residentKilobytes;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

struct Medians {
    double mapMs = 0;
    double frameMs = 0;
    double residentKilobytes = 0;
};

// Passes everything on to the console and keeps the medians for the ratios at the end.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    MedianKeeper() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // One start gives no aggregates; its own figures stand for the median then.
            const bool single = run.repetitions <= 1 && run.run_type == Run::RT_Iteration;
            if ((single || run.aggregate_name == "median") && !run.error_occurred) {
                medians[run.run_name.function_name] = {run.counters.at("map_ms").value,
                                                       run.GetAdjustedRealTime(),
                                                       run.counters.at("rss_kB").value};
            }
        }
    }
    std::map<std::string, Medians> medians;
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

void printRatios(const char* over, const Medians& kelmora, const Medians& floor) {
    std::printf("kelmora / %-17s map %.3f   first frame %.3f   memory %.3f\n", over,
                kelmora.mapMs / floor.mapMs, kelmora.frameMs / floor.frameMs,
                kelmora.residentKilobytes / floor.residentKilobytes);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const int runs = takeRuns(arguments);
    try {
        OutsideWatch watch;
        for (const Program& program : kPrograms) {
            watch.measure(program.path, program.text);
            benchmark::RegisterBenchmark(program.name, startUp, &watch, &program)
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

        std::printf("\nmedians of %d starts     map ms   first frame ms   resident kB\n", runs);
        for (const Program& program : kPrograms) {
            const auto found = reporter.medians.find(program.name);
            if (found == reporter.medians.end()) {
                std::fprintf(stderr, "no medians for %s: it failed to draw its window\n",
                             program.name);
                return 1;
            }
            std::printf("%-22s %9.1f %16.1f %13.0f\n", program.name, found->second.mapMs,
                        found->second.frameMs, found->second.residentKilobytes);
        }
        const Medians& kelmora = reporter.medians.at("kelmora");
        printRatios("same window in C", kelmora, reporter.medians.at("same_window_in_c"));
        printRatios("bare GTK 2 window", kelmora, reporter.medians.at("bare_gtk2_window"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
