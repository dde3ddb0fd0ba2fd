// SPDX-License-Identifier: GPL-3.0-or-later
// Entry reading and result text against the C library's conversions on everyday values.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calc/entry_reading.hpp"
#include "calc/flue_gas.hpp"
#include "calc/result_text.hpp"

namespace {

// What people type: temperatures, percentages, a comma now and then. Each is NUL-terminated,
// as strtod needs.
constexpr std::array<std::string_view, 6> kEntries = {"180", "12,5", "3.25", "-0.5", "1e2", "20"};

// Losses and efficiencies of a few ordinary measurements.
std::vector<double> everydayResults() {
    // The rows below are positional, so the field order has to stay that of the arguments to
    // calc::calculate.
    struct Measurement {
        double CO, CO2, O2, ABGAS, ZULUFT;
        std::uint8_t fuel;
    };
    const Measurement measurements[] = {
        {0, 0, 3, 180, 20, 1},    {0, 9.5, 0, 120, 20, 2},  {0, 10, 4, 160, 20, 2},
        {0, 0, 25, 150, 15, 3},   {0, 0, 0, 180, 20, 1},    {0, 0, 6.2, 95, 18.5, 4},
        {0.05, 0, 0, 210, 12, 2}, {0, 12.1, 0, 240, 21, 1},
    };
    // This comes before the first calculation and is repeated on each call, so either benchmark
    // that uses these values can run alone or in any order.
    calc::fillFuelTable();
    std::vector<double> results;
    for (const auto& m : measurements) {
        // The result is dereferenced without a check, so a new row has to be one that calculate
        // gives a result for. Each row adds two values: 8 rows make 16.
        const auto loss = calc::calculate(m.CO, m.CO2, m.O2, m.ABGAS, m.ZULUFT, m.fuel);
        results.push_back(loss->ERGEBNIS);
        results.push_back(loss->efficiency);
    }
    return results;
}

void readEntry(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string_view text : kEntries) {
            benchmark::DoNotOptimize(calc::readEntry(text));
        }
    }
    // Counts single entries rather than passes over the array: 1000 iterations over 6 entries are
    // 6000 items, so the rates of the three reading benchmarks compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kEntries.size()));
}
BENCHMARK(readEntry);

void strtod(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string_view text : kEntries) {
            // In the C locale, which a program starts in, the conversion of "12,5" stops at the
            // comma and gives 12, so less text is read there.
            benchmark::DoNotOptimize(std::strtod(text.data(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kEntries.size()));
}
// Registered inside the namespace, where the plain name finds the benchmark above before the C
// library's function.
BENCHMARK(strtod);

void fromChars(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string_view text : kEntries) {
            double value = 0.0;
            // Takes the end explicitly and needs no NUL. Whatever the locale, "12,5" gives 12
            // here, and "1e2" gives 100.
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kEntries.size()));
}
BENCHMARK(fromChars);

void resultText(benchmark::State& state) {
    // Computed before the loop, so the calculations are not part of the measured time.
    const std::vector<double> values = everydayResults();
    for ([[maybe_unused]] auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(calc::resultText(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(resultText);

void snprintfTwoDecimals(benchmark::State& state) {
    const std::vector<double> values = everydayResults();
    std::array<char, 32> text{};
    for ([[maybe_unused]] auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), "%.2f", value));
            // DoNotOptimize above covers only the returned length; the clobber makes the compiler
            // treat the characters in the buffer as needed too.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(snprintfTwoDecimals);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be global.
BENCHMARK_MAIN();
