// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calc/result_text.hpp"
#include "tests/support/tsv.hpp"

namespace {

TEST(ResultText, ReferenceCases) {
    const auto rows = testdata::readTable("result_text.tsv");
    ASSERT_GE(rows.size(), 150U);
    for (const auto& row : rows) {
        const auto& f = row.fields;
        ASSERT_GE(f.size(), 4U) << "line " << row.line;
        SCOPED_TRACE("result_text.tsv line " + std::to_string(row.line) + ": " + f[3]);
        EXPECT_EQ(calc::resultText(testdata::fromBits(f[1])), f[2]);
    }
}

struct Shown {
    double value;
    std::string text;
};

TEST(ResultText, ShowsTheseValues) {
    const std::vector<Shown> cases = {
        // 17 digits ...01004980 and ...01004990 (hex values, exact): the last zero of the
        // second came from the first rounding going up, so it is no dropped digit, and 499
        // does not round up, while 4980 and 4990 would.
        {0x1.6fee0e1a80a33p+33, "12345678901.01%"},  // 12345678901.0049800872...
        {0x1.6fee0e1a80a38p+33, "12345678901.00%"},  // 12345678901.0049896240...
        {0x1.6fee0e1a8332ep+33, "12345678901.03%"},  // 12345678901.0249900817...
        {0x1.6fee0e1a88514p+33, "12345678901.06%"},  // 12345678901.0649795532...
        // Below a thousandth the first dropped digit is a leading zero.
        {0.00049999999999999999, "0.00%"},
        {-0.00099999999999999999, "0.00%"},
        {std::numeric_limits<double>::denorm_min(), "0.00%"},
        {-std::numeric_limits<double>::infinity(), "-Inf%"},
        {-std::numeric_limits<double>::quiet_NaN(), "Nan%"},
        {99999999999999.995, "100000000000000.00%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::resultText(c.value), c.text);
    }
}

}  // namespace
