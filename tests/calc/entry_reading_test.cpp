// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/entry_reading.hpp"
#include "tests/support/tsv.hpp"

namespace {

using namespace std::string_literals;
using testdata::bitsOf;
using testdata::sameDouble;

std::string invalidFloat(std::string_view shown) {
    return std::string("\"").append(shown).append("\" is an invalid float");
}

// The message of the conversion error, or "" when the text was read.
std::string errorOf(std::string_view text) {
    try {
        calc::readEntry(text);
    } catch (const calc::ConversionError& error) {
        return error.what();
    }
    return "";
}

TEST(EntryReading, ReferenceCases) {
    const auto rows = testdata::readTable("entry_reading.tsv");
    ASSERT_GE(rows.size(), 170U);
    for (const auto& row : rows) {
        const auto& f = row.fields;
        ASSERT_GE(f.size(), 4U) << "line " << row.line;
        SCOPED_TRACE("entry_reading.tsv line " + std::to_string(row.line) + ": " + f[3]);
        const std::string text = testdata::unescapeC(f[0]);
        const std::string_view errorPrefix = "error: ";
        if (f[1].starts_with(errorPrefix)) {
            const std::string message = testdata::unescapeC(
                std::string("\"").append(f[1], errorPrefix.size()).append("\""));
            EXPECT_EQ(errorOf(text), message);
            continue;
        }
        double value = 0.0;
        ASSERT_NO_THROW(value = calc::readEntry(text));
        EXPECT_TRUE(sameDouble(value, testdata::fromBits(f[2])))
            << std::hex << bitsOf(value) << " instead of " << f[2];
    }
}

struct Reading {
    std::string text;
    double value;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kLargest = std::numeric_limits<double>::max();

// Cases the reference table leaves out: odd bytes, long texts and exponents, and decimals whose
// 29th and later digits decide which double comes out.
TEST(EntryReading, ReadsTheseTexts) {
    const std::vector<Reading> cases = {
        {std::string(100000, ' ') + "5" + std::string(100000, ' '), 5.0},
        {"5\0"s, 5.0},
        // A control byte in front hides a number no more than a blank does.
        {"\0"s
         "5",
         5.0},
        {"\0"s, 0.0},
        {"\t \n\0"s, 0.0},
        {"\x1f\t 5\r\n", 5.0},
        {" \0"s
         "5",
         5.0},
        {"nan\0"s, std::numeric_limits<double>::quiet_NaN()},
        {"-e+", -0.0},
        {"+e-", 0.0},
        {"-,", -0.0},
        {"-0e-5", -0.0},
        // Exponents far longer than any int holds saturate instead of wrapping.
        {"1e" + std::string(250, '0') + "5", 1e5},
        {"1e" + std::string(253, '9'), kInf},
        {"-1e" + std::string(252, '9'), -kInf},
        {"1e-" + std::string(252, '9'), 0.0},
        {"-1e-" + std::string(251, '9'), -0.0},
        {"." + std::string(249, '0') + "1e250", 1.0},
        // An exact half at the 29th digit rounds an odd 28th digit up, onto the midpoint
        // between 2^53 + 2 and 2^53 + 4, which goes to even; the whole decimal is below it.
        {"9007199254740994.9999999999995", 9007199254740996.0},
        {"9007199254740994.99999999999950000001", 9007199254740996.0},
        {"9007199254740994.9999999999994999999", 9007199254740994.0},
        // Rounding up through 28 nines carries into a new leading digit.
        {"0.99999999999999999999999999995", 1.0},
        {"99999999999999999999999999995e-29", 1.0},
        // Half the smallest subnormal is 2.47032822920623272088284396434...e-324.
        {"2.4703282292062327208828439645e-324", 0.0},
        {"2.47032822920623272088284396451e-324", kSmallestSubnormal},
        {"-2.4703282292062327208828439646e-324", -kSmallestSubnormal},
        {"2.470328229206232720882843964e-324", 0.0},
        {"2.470328229206232720882843965e-324", kSmallestSubnormal},
        // Overflow starts at 1.79769313486231580793728971405...e308.
        {"1.79769313486231580793728971406e308", kLargest},
        {"1.7976931348623158079372897141e308", kLargest},
        {"1.797693134862315807937289715e308", kInf},
        {"-1.797693134862315807937289715e308", -kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size() > 80 ? c.text.substr(0, 80) + "..." : c.text);
        double value = 0.0;
        ASSERT_NO_THROW(value = calc::readEntry(c.text));
        EXPECT_TRUE(sameDouble(value, c.value)) << std::hex << bitsOf(value);
    }
}

// With 28 significant digits or fewer nothing is cut, so the value is the correctly rounded
// one that from_chars gives. Short decimals take a quicker road; these lie at its edges.
TEST(EntryReading, UpTo28DigitsAgreesWithFromChars) {
    const std::vector<std::string> cases = {
        "123456789012345e-22",
        "123456789012345e22",
        "999999999999999e-22",
        "999999999999999e22",
        "1234567890123456e-22",
        "1234567890123456e22",
        "3e23",
        "7e-23",
        "3e22",
        "7e-22",
        "0.000000000000000000000123456789012345",
        "8.98846567431158e307",
        "2.2250738585072011e-308",
        "9007199254740993",
        "1.234567890123456789012345678e-300",
        "9967969846993959e8",
        "43423483389004869e18",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_TRUE(sameDouble(calc::readEntry(text), expected));
    }
}

TEST(EntryReading, RejectsTheseTexts) {
    const std::vector<std::string> cases = {
        std::string(100000, '1'),
        std::string(100000, '\xff'),
        " " + std::string(256, '5') + " ",
        "\x80",
        "5\x80",
        std::string{'\xbf', '5'},
        "\xc3",
        "1\xe2\x80",
        "-e",
        "+e",
        "..",
        "1..2",
        ".e",
        "-.e",
        "e-+",
        "1e" + std::string(200, '9') + "x",
        "1e" + std::string(254, '9'),
        "+ ",
        "- .",
        "\x7f",
        // Led by a control byte, yet holding more than blanks and control bytes.
        "\t\x7f",
        "\n\x80",
        "\t1 2",
    };
    for (const auto& text : cases) {
        const std::string_view shown = std::string_view(text).substr(0, 80);
        SCOPED_TRACE(::testing::Message() << shown << (shown.size() < text.size() ? "..." : ""));
        EXPECT_EQ(errorOf(text), invalidFloat(text));
    }
}

// A byte in the middle that is no blank stops the number; what() ends at a NUL, so the
// message can only show the text up to it.
TEST(EntryReading, NulInsideTheNumberIsInvalid) {
    EXPECT_THROW(calc::readEntry("1\0"s
                                 "2"),
                 calc::ConversionError);
    EXPECT_THROW(calc::readEntry("-\0"s
                                 "1"),
                 calc::ConversionError);
    EXPECT_EQ(errorOf("1\0"s
                      "2"),
              "\"1");
}

TEST(EntryReading, MessageShowsOnlyTheFirstCommaReplaced) {
    const std::string text = std::string(100000, ',');
    std::string shown = text;
    shown[0] = '.';
    EXPECT_EQ(errorOf(text), invalidFloat(shown));
    EXPECT_EQ(errorOf("a,b"), invalidFloat("a.b"));
    EXPECT_EQ(errorOf(" 1,5x "), invalidFloat(" 1.5x "));
}

}  // namespace
