// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test program that runs under the test locales: when the one it is to run under
// (LOCPATH, LC_ALL) could not be made here, the program ends before its first test with the reason
// that make-test-locale left beside the locales and status 77, which ctest counts as skipped
// (SKIP_RETURN_CODE, kelmora_test_locale_properties). Its tests would otherwise run under the C
// locale and pass without checking what they are there for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

class TestLocaleGate : public ::testing::Environment {
    static constexpr int skipped = 77;

public:
    void SetUp() override {
        const char* locpath = std::getenv("LOCPATH");
        const char* locale = std::getenv("LC_ALL");
        if (locpath == nullptr || locale == nullptr) {
            return;
        }
        std::ifstream unavailable(std::string(locpath) + "/" + locale + ".unavailable");
        if (!unavailable) {
            return;
        }
        std::string reason;
        std::getline(unavailable, reason);
        std::cout << "SKIPPED: the test locale " << locale << " is unavailable: " << reason
                  << std::endl;
        std::exit(skipped);
    }
};

[[maybe_unused]] ::testing::Environment* const gate =
    ::testing::AddGlobalTestEnvironment(new TestLocaleGate);

}  // namespace
