// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user sees it, for Kelmora and two floors: the time from exec to the map of the
// top-level window, to the first frame with text in it, and the resident memory at that frame.
// The floors are a bare GTK 3 window of the same size with one label (what the toolkit costs at
// all) and Kelmora's window written straight in C (what this window's fonts and controls cost);
// Kelmora over the second is the cost of our own layer. Every program runs unchanged and is
// watched from outside (see outside_watch.hpp). Needs an X display with the Damage extension
// (Xvfb has it) on which no other window covers the measured ones.
//
//   startup_bench [--runs=N] [--before=PATH] [benchmark flags]
//
// N starts of each program, default 21. --before adds another build of Kelmora (say, one of the
// last release) as a fourth program, to tell what a change did to the start-up.
//
// The starts of the three programs take turns in random order, so that a change in the machine's
// load (other builds on a shared machine) falls on all alike; each program is started once
// unmeasured first, so that none pays alone for reading its files from disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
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

constexpr TextRows kTitleLine{20, 30};  // the title line at y 16, 38 high

std::vector<Program> programs(const char* before) {
    std::vector<Program> all{
        {"bare_gtk3_window", KELMORA_BARE_WINDOW, {270, 30}},  // one label, centred in 570 rows
        {"same_window_in_c", KELMORA_SAME_WINDOW, kTitleLine},
        {"kelmora", KELMORA_BINARY, kTitleLine},
    };
    if (before != nullptr) {
        all.push_back({"kelmora_before", before, kTitleLine});
    }
    return all;
}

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

struct Options {
    int runs = 21;
    const char* before = nullptr;
};

// Takes --runs=N and --before=PATH out of the arguments and puts the interleaving first, where a
// flag given on the command line can still overrule it.
Options takeOptions(std::vector<char*>& arguments) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    Options options;
    std::vector<char*> kept{arguments.front(), interleave};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument(arguments[i]);
        if (argument.starts_with("--runs=")) {
            const std::string_view count = argument.substr(7);
            std::from_chars(count.data(), count.data() + count.size(), options.runs);
        } else if (argument.starts_with("--before=")) {
            options.before = arguments[i] + 9;
        } else {
            kept.push_back(arguments[i]);
        }
    }
    arguments = std::move(kept);
    options.runs = std::max(options.runs, 1);
    return options;
}

void printRatios(const char* over, const Medians& kelmora, const Medians& floor) {
    std::printf("kelmora / %-18s map %.3f   first frame %.3f   memory %.3f\n", over,
                kelmora.mapMs / floor.mapMs, kelmora.frameMs / floor.frameMs,
                kelmora.residentKilobytes / floor.residentKilobytes);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const Options options = takeOptions(arguments);
    const int runs = options.runs;
    const std::vector<Program> all = programs(options.before);
    try {
        OutsideWatch watch;
        for (const Program& program : all) {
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
        for (const Program& program : all) {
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
        printRatios("bare GTK 3 window", kelmora, reporter.medians.at("bare_gtk3_window"));
        if (options.before != nullptr) {
            printRatios("the build before", kelmora, reporter.medians.at("kelmora_before"));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
