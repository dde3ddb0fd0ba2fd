// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/random/window_model.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "calc/entry_reading.hpp"
#include "calc/flue_gas.hpp"
#include "calc/result_text.hpp"

namespace randomrun {

// Works out, without touching a widget, what the window should hold after a box click, an
// insertion or "Berechnen". The functions change the caller's WindowModel or return the new text;
// reading numbers and calculating are left to calc. clickBox notes the old state before it clears
// all boxes, so a click on the checked box leaves none and a click on another leaves just that
// one. berechnen relies on there being at most one choice when it sets the index.
void clickBox(WindowModel& window, std::size_t box) {
    const bool wasChecked = window.boxes[box];
    window.boxes.fill(false);
    window.boxes[box] = !wasChecked;
}

std::string entryAfterInsert(const std::string& held, std::string_view inserted) {
    constexpr std::size_t kMaxBytes = 65534;
    // The sizes are unsigned, so the subtraction would wrap round for a text already over the
    // limit.
    const std::size_t room = held.size() >= kMaxBytes ? 0 : kMaxBytes - held.size();
    if (inserted.size() > room) {
        std::size_t cut = room;
        // A byte of the form 10xxxxxx continues a character. With room for 1 byte, "é" (C3 A9) is
        // cut at A9, so the cut moves back to 0 and nothing is inserted.
        while (cut > 0 && (static_cast<unsigned char>(inserted[cut]) & 0xC0) == 0x80) {
            --cut;  // inside a character
        }
        inserted = inserted.substr(0, cut);
    }
    return held + std::string(inserted);
}

Calculation berechnen(WindowModel& window) {
    // All entries are read before anything changes, so a failure leaves the window as it was. Only
    // the first unreadable entry is reported.
    std::array<double, kEdits> values{};
    for (std::size_t i = 0; i < kEdits; ++i) {
        try {
            values[i] = calc::readEntry(window.edits[i]);
        } catch (const calc::ConversionError& error) {
            return {std::string(error.what()) +
                        ".\n\nPress OK to ignore and risk data corruption.\n"
                        "Press Abort to kill the program.",
                    false};
        }
    }
    // With no box checked, the index keeps its earlier value and the calculation uses that fuel.
    for (std::size_t box = 0; box < kFuels; ++box) {
        if (window.boxes[box]) {
            window.index = static_cast<std::uint8_t>(box + 1);
        }
    }
    const std::optional<calc::Loss> result =
        calc::calculate(values[0], values[1], values[2], values[3], values[4], window.index);
    // No dialog and no result row, but the index set above stays.
    if (!result) {
        return {};
    }
    if (result->o2Limited) {
        window.edits[2] = "20";
    }
    // Only this fuel's row is written, the others keep their older results. A loss of 7.18 goes
    // with an efficiency of 92.82.
    window.loss[window.index - 1] = calc::resultText(result->ERGEBNIS);
    window.efficiency[window.index - 1] = calc::resultText(100.0 - result->ERGEBNIS);
    return {std::nullopt, true};
}

namespace {

std::size_t leadingDigits(std::string_view text) {
    return static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) -
        text.begin());
}

}  // namespace

// "12.34%" or "-0.50%"; "1.2E+005%" or "-9.9E-123%"; "+Inf%", "-Inf%", "Nan%".
bool isResultText(const std::string& text) {
    if (text == "+Inf%" || text == "-Inf%" || text == "Nan%") {
        return true;
    }
    std::string_view number(text);
    if (number.empty() || number.back() != '%') {
        return false;
    }
    number.remove_suffix(1);
    if (number.starts_with('-')) {
        number.remove_prefix(1);
    }
    const std::size_t whole = leadingDigits(number);
    // Text of digits alone, as in "12%", ends here before number[whole] would be read past its
    // end.
    if (whole == 0 || whole >= number.size() || number[whole] != '.') {
        return false;
    }
    const std::string_view fraction = number.substr(whole + 1);
    if (fraction.size() == 2 && leadingDigits(fraction) == 2) {
        return true;
    }
    constexpr std::size_t kExponentDigits = 3;
    // "1.0E+300%" leaves the fraction "0E+300", 6 characters, and passes; "1.0E+30%" is too short,
    // and "12.0E+300%" has two digits before the point.
    return whole == 1 && fraction.size() >= 3 + kExponentDigits && leadingDigits(fraction) == 1 &&
           fraction[1] == 'E' && (fraction[2] == '+' || fraction[2] == '-') &&
           leadingDigits(fraction.substr(3)) == fraction.size() - 3;
}

}  // namespace randomrun
