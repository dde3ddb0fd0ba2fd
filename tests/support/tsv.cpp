// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tsv.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testdata {

std::vector<Row> readTable(std::string_view name) {
    const std::string path = std::string(KELMORA_TEST_DATA_DIR) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open reference table %s\n", path.c_str());
        std::abort();
    }
    std::vector<Row> rows;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counts skipped lines too, so that Row::line matches the line number in the file.
        ++line;
        if (line == 1 || text.empty()) {
            continue;
        }
        Row row{line, {}};
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = text.find('\t', start);
            // For the last field tab is npos, and substr cuts the oversized count off at the end
            // of the text. Empty fields are kept: "a", two tabs and "b" give three fields.
            row.fields.push_back(text.substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

double fromBits(std::string_view hex16) {
    std::uint64_t bits = 0;
    const auto [end, ec] = std::from_chars(hex16.data(), hex16.data() + hex16.size(), bits, 16);
    // All 16 digits are required, leading zeros included, and parsing must use up the whole text.
    // "3ff0000000000000" gives 1.0; a "0x" prefix or a shorter number throws.
    if (ec != std::errc{} || end != hex16.data() + hex16.size() || hex16.size() != 16) {
        throw std::invalid_argument("bad bits: " + std::string(hex16));
    }
    return std::bit_cast<double>(bits);
}

std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    // Comparing bits keeps 0.0 and -0.0 apart, which == would treat as equal.
    return bitsOf(a) == bitsOf(b);
}

namespace {
bool isOctal(char c) {
    return c >= '0' && c <= '7';
}
}  // namespace

std::string unescapeC(std::string_view literal) {
    // The length check rejects a lone quote, which would otherwise count as both the opening and
    // the closing one.
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') {
        throw std::invalid_argument("not a quoted literal: " + std::string(literal));
    }
    literal = literal.substr(1, literal.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const char c = literal[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps to the character after the backslash; there is none when the backslash was the
        // last thing before the closing quote.
        if (++i == literal.size()) {
            throw std::invalid_argument("dangling backslash");
        }
        switch (const char e = literal[i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            default:
                // The bounds test comes first so that the two lookahead reads stay inside the
                // text. Fewer than three octal digits, or an unknown letter, is an error.
                if (i + 2 >= literal.size() || !isOctal(e) || !isOctal(literal[i + 1]) ||
                    !isOctal(literal[i + 2])) {
                    throw std::invalid_argument("bad escape in " + std::string(literal));
                }
                // For \101 this is 1 * 64 + 0 * 8 + 1 = 65, the letter A.
                out += static_cast<char>((e - '0') * 64 + (literal[i + 1] - '0') * 8 +
                                         (literal[i + 2] - '0'));
                // Skips the second and third digits; the loop's own increment then moves past the
                // escape.
                i += 2;
        }
    }
    return out;
}

}  // namespace testdata
