// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number format: any byte string is an entry text, and its first
// eight bytes are also taken as a double for the result text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "calc/entry_reading.hpp"
#include "calc/result_text.hpp"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

std::string withFirstCommaAsPoint(std::string_view text) {
    std::string replaced(text);
    if (const auto comma = replaced.find(','); comma != std::string::npos) {
        replaced[comma] = '.';
    }
    return replaced;
}

void checkEntryReading(std::string_view text) {
    try {
        (void)calc::readEntry(text);
    } catch (const calc::ConversionError& error) {
        const std::string expected = "\"" + withFirstCommaAsPoint(text) + "\" is an invalid float";
        // what() is a C string, so a NUL in the entry ends the message there.
        if (std::strcmp(error.what(), expected.c_str()) != 0) {
            fail("conversion error names another text than the entry after comma replacement");
        }
    } catch (...) {
        fail("readEntry threw something other than ConversionError");
    }
}

void checkResultText(double value) {
    const std::string text = calc::resultText(value);
    if (text.empty() || text.back() != '%') {
        fail("result text does not end in %");
    }
    const std::string_view number(text.data(), text.size() - 1);
    if (!std::isfinite(value) || number.find('E') != std::string_view::npos) {
        return;
    }
    double reread = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), reread);
    if (ec != std::errc{} || end != number.data() + number.size()) {
        fail("finite result text is not a plain number");
    }
    // Two decimals: off by half a hundredth, a little more where dropped digits like 4998
    // round up (12.344999 shows as 12.35), plus the 17-digit first rounding.
    if (!(std::fabs(reread - value) <= 0.0051 + std::fabs(value) * 1e-15)) {
        fail("result text is far from its value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkEntryReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        checkResultText(value);
    }
    return 0;
}
