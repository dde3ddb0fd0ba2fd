// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "calc/entry_reading.hpp"
#include "calc/result_text.hpp"

namespace {

// The window's toolkit sets the locale from the environment; a German one must change nothing.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because a later setlocale call may overwrite the text that the
        // returned pointer refers to.
        savedC_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_FAIL() << "locale de_DE.UTF-8 is neither in LOCPATH nor on the machine (the "
                            "build makes it in tests/locales)";
        }
        savedCpp_ = std::locale::global(std::locale("de_DE.UTF-8"));
    }
    void TearDown() override {
        // Setting a named C++ locale also sets the C locale, so the C locale is restored after it.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    std::string savedC_;
    // Starts as a copy of the global locale, so TearDown restores the right one even when SetUp
    // fails before assigning it.
    std::locale savedCpp_;
};

TEST_F(UnderGermanLocale, TextsAreUnchanged) {
    // Proves that the German locale is in force; without it the checks below would show nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(calc::readEntry("12.5"), 12.5);
    EXPECT_EQ(calc::readEntry("12,5"), 12.5);
    EXPECT_EQ(calc::readEntry("1.5e3"), 1500.0);
    EXPECT_THROW(calc::readEntry("1.234,5"), calc::ConversionError);
    EXPECT_EQ(calc::resultText(7.1806060606060598), "7.18%");
    EXPECT_EQ(calc::resultText(1234567.891), "1234567.89%");
    EXPECT_EQ(calc::resultText(-0.125), "-0.13%");
    EXPECT_EQ(calc::resultText(1e300), "1.0E+300%");
}

}  // namespace
