// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testdata {

// One data line of a reference table, fields split at tabs; `line` is its 1-based line number.
struct Row {
    int line;
    std::vector<std::string> fields;
};

// Reads tests/data/<name> (header line skipped). Aborts the test run if the file is missing.
std::vector<Row> readTable(std::string_view name);

// "401cb8f0cb8f0cb8" -> the double with those IEEE bits.
double fromBits(std::string_view hex16);
std::uint64_t bitsOf(double value);
// NaNs compare equal whatever their sign and payload; everything else by its exact bits.
bool sameDouble(double a, double b);

// Undoes the escaping of the tables' text columns: surrounding quotes, \t \n \r \\ \" and
// three-digit octal escapes.
std::string unescapeC(std::string_view literal);

}  // namespace testdata
