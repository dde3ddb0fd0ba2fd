// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/flue_gas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/tsv.hpp"

namespace {

using testdata::sameDouble;

// Checks the flue gas calculation and its fuel coefficients against exact expected doubles. The
// fixture fills the global coefficient table before each test; the tests then read that table
// directly or call calculate, taking inputs as decimal text and expected results as stored bits
// from a reference table.
double parseReal(const std::string& field) {
    // The tables write %.17g, which strtod reads back exactly; inf and nan included.
    return std::strtod(field.c_str(), nullptr);
}

class FlueGas : public ::testing::Test {
protected:
    // Runs anew before each test, so no test depends on another having filled the table.
    void SetUp() override { calc::fillFuelTable(); }
};

TEST_F(FlueGas, FuelTableHoldsTheSixteenCoefficients) {
    struct Fuel {
        double a1, a2, b, c;
    };
    const Fuel expected[] = {
        {0.5, 0.68, 0.007, 15.4},
        {0.37, 0.66, 0.009, 11.7},
        {0.35, 0.63, 0.011, 13.1},
        {0.42, 0.63, 0.008, 14.0},
    };
    for (std::size_t fuel = 1; fuel <= 4; ++fuel) {
        SCOPED_TRACE(fuel);
        // Fuels count from 1 in the calculation's arrays but from 0 here: fuel 3 is compared with
        // expected[2], whose first coefficient is 0.35.
        const Fuel& f = expected[fuel - 1];
        EXPECT_TRUE(sameDouble(calc::A1[fuel], f.a1));
        EXPECT_TRUE(sameDouble(calc::A2[fuel], f.a2));
        EXPECT_TRUE(sameDouble(calc::B[fuel], f.b));
        EXPECT_TRUE(sameDouble(calc::C[fuel], f.c));
    }
}

// Every case of the reference table: inputs in, exact bits of loss and efficiency out.
TEST_F(FlueGas, ReferenceCalculations) {
    const auto rows = testdata::readTable("calculation.tsv");
    // A table that was cut short or came back empty would otherwise pass with few checks or none.
    ASSERT_GE(rows.size(), 40U);
    for (const auto& row : rows) {
        const auto& f = row.fields;
        ASSERT_GE(f.size(), 12U) << "line " << row.line;
        SCOPED_TRACE("calculation.tsv line " + std::to_string(row.line) + ": " + f[11]);
        const auto fuel = static_cast<std::uint8_t>(std::stoi(f[0]));
        const auto result = calc::calculate(parseReal(f[1]), parseReal(f[2]), parseReal(f[3]),
                                            parseReal(f[4]), parseReal(f[5]), fuel);
        // Such a row expects an empty optional; the continue keeps its result columns from being
        // read as bits.
        if (f[6] == "no result") {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        // Ends the test before the lines below dereference an empty optional.
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(sameDouble(result->ERGEBNIS, testdata::fromBits(f[9])))
            << std::hex << testdata::bitsOf(result->ERGEBNIS);
        EXPECT_TRUE(sameDouble(result->efficiency, testdata::fromBits(f[10])))
            << std::hex << testdata::bitsOf(result->efficiency);
        EXPECT_EQ(result->o2Limited, f[8] == "1");
    }
}

// The calculation keeps no state: the same inputs give the same bits whatever ran before.
TEST_F(FlueGas, RepeatedCallsDoNotInfluenceEachOther) {
    // The call in between uses another fuel and other inputs, so anything it left behind would
    // show in the second result.
    const auto first = calc::calculate(0, 0, 25, 150, 15, 3);
    (void)calc::calculate(21, 0, 0, 180, 20, 1);
    const auto again = calc::calculate(0, 0, 25, 150, 15, 3);
    // Both must hold a value before they are dereferenced.
    ASSERT_TRUE(first && again);
    EXPECT_TRUE(sameDouble(first->ERGEBNIS, again->ERGEBNIS));
    EXPECT_TRUE(first->o2Limited);
}

}  // namespace
