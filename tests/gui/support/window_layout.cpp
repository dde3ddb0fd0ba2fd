// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/window_layout.hpp"

#include <cstdio>

#include "tests/gui/support/form1_design.hpp"

namespace guitest {

// Writes window layouts and frames as text for test messages and reads the test tables' text back.
// Both readers are strict: a trailing %c in the sscanf format catches leftovers, so the text
// counts only when exactly the expected numbers were converted. A described frame can be read back
// by frameNamed; a described layout cannot be read by layoutNamed, because of its " at ".
std::string describe(const WindowLayout& layout) {
    return std::to_string(layout.width) + "x" + std::to_string(layout.height) + " at " +
           std::to_string(layout.left) + "," + std::to_string(layout.top);
}

std::optional<WindowLayout> layoutNamed(const std::string& written) {
    WindowLayout layout = kForm1Designed;
    if (written == "designed") {
        return layout;
    }
    // The place keeps its leading plus: "1224x713+56+143" splits into "1224x713" and "+56+143".
    // Without a plus, npos makes the whole text the size.
    const std::size_t plus = written.find('+');
    const std::string size = written.substr(0, plus);
    const std::string place = plus == std::string::npos ? std::string() : written.substr(plus);
    char after = '\0';  // anything after the numbers makes it something else
    if (size.empty() && place.empty()) {
        return std::nullopt;
    }
    if (!size.empty() &&
        std::sscanf(size.c_str(), "%dx%d%c", &layout.width, &layout.height, &after) != 2) {
        return std::nullopt;
    }
    if (!place.empty() &&
        std::sscanf(place.c_str(), "+%d+%d%c", &layout.left, &layout.top, &after) != 2) {
        return std::nullopt;
    }
    return layout;
}

std::string describe(const Frame& frame) {
    return std::to_string(frame.left) + "," + std::to_string(frame.right) + "," +
           std::to_string(frame.top) + "," + std::to_string(frame.bottom);
}

std::optional<Frame> frameNamed(const std::string& written) {
    Frame frame{};
    char after = '\0';
    if (std::sscanf(written.c_str(), "%d,%d,%d,%d%c", &frame.left, &frame.right, &frame.top,
                    &frame.bottom, &after) != 4) {
        return std::nullopt;
    }
    return frame;
}

}  // namespace guitest
