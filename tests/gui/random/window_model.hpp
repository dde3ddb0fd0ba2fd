// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace randomrun {

constexpr std::size_t kEdits = 5;
constexpr std::size_t kFuels = 4;

// What the window should show, worked out from the user's actions alone: the test's own account
// of the window, held beside the real one and compared with it after every action.
struct WindowModel {
    std::array<std::string, kEdits> edits;  // Edit1 to Edit5
    std::array<bool, kFuels> boxes{true, false, false, false};
    std::array<std::string, kFuels> loss;  // result rows, by fuel number - 1
    std::array<std::string, kFuels> efficiency;
    std::uint8_t index = 1;
};

// The user clicks a fuel box (0 to 3): it becomes the one choice, or none when it was it.
void clickBox(WindowModel& window, std::size_t box);

// Text inserted at the end of an entry that holds `held`. GTK 2's entry keeps at most 65,534
// bytes and cuts a longer insertion after its last whole character that fits.
std::string entryAfterInsert(const std::string& held, std::string_view inserted);

struct Calculation {
    std::optional<std::string> errorDialog;  // its whole text, when an entry cannot be read
    bool result = false;                     // a result row was written
};

// "Berechnen": the window brought to its new state; it stays as it is when an entry cannot be
// read.
Calculation berechnen(WindowModel& window);

// A result label's text as the result format allows it and nothing else: "-12.34%",
// "1.0E+300%", "-2.5E-007%" (never reached, but well formed), "+Inf%", "-Inf%", "Nan%".
bool isResultText(const std::string& text);

}  // namespace randomrun
