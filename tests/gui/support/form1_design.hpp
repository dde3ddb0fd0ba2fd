// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <vector>

#include "tests/gui/support/window_layout.hpp"

namespace guitest {

// The window's caption, with the version the build gives the program.
inline constexpr const char* kForm1Caption = "Kelmora V" KELMORA_VERSION " Linux © 2026 Kelmora";

// The window as designed, at 96 dpi: its client area's size and its frame's outer corner on the
// screen, where it opens unless the screen has no room for it there.
inline constexpr WindowLayout kForm1Designed{979, 570, 150, 143};

// Labels sized to their text, labels that keep their size, entries, check boxes, buttons.
enum class DesignKind { TextLabel, FixedLabel, Entry, CheckBox, Button };

// One control of Form1 as designed, at 96 dpi.
struct DesignControl {
    const char* name;
    DesignKind kind;
    int left, top;
    int width, height;  // 0 for labels sized to their text
    const char* caption;
    const char* font;  // as Pango describes it
};

// A fuel's row of Form1: the box that chooses the fuel and the labels of its loss and efficiency.
struct FuelRow {
    const char* box;
    const char* loss;
    const char* efficiency;
};

// The fuel rows, top to bottom: fuels 1 to 4.
inline constexpr std::array<FuelRow, 4> kFuelRows{{
    {"CheckBox1", "Label13", "Label16"},
    {"CheckBox2", "Label14", "Label17"},
    {"CheckBox3", "Label15", "Label18"},
    {"CheckBox4", "Label19", "Label20"},
}};

// Every control of Form1, in the order of its description.
const std::vector<DesignControl>& form1Design();

// The widget that draws a control's text: a button or check box shows its caption in a label of
// its own, any other control draws it itself.
GtkWidget* textWidgetOf(GtkWidget* control);

}  // namespace guitest
