// SPDX-License-Identifier: GPL-3.0-or-later
// The whole job without a mouse: real key presses only.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/x_input.hpp"
#include "window/tform1.hpp"

namespace {

using guitest::Form1Test;
using guitest::pressKey;
using guitest::typeText;

class Keyboard : public Form1Test {};

TEST_F(Keyboard, CalculateForErdgasAndQuit) {
    guitest::focusWindow(form().window());
    pressKey(XK_Tab);     // CO2%
    typeText("9,5");      //
    pressKey(XK_Tab);     // O2%
    pressKey(XK_Tab);     // Abgas
    typeText("120");      //
    pressKey(XK_Tab);     // Luft
    typeText("20");       //
    pressKey(XK_Tab);     // Heizoel EL
    pressKey(XK_Tab);     // Erdgas
    pressKey(XK_space);   // checked: the one choice
    pressKey(XK_Tab);     // Stadtgas
    pressKey(XK_Tab);     // Berechnen
    pressKey(XK_Return);  //
    EXPECT_EQ(text("Edit2"), "9,5");
    EXPECT_FALSE(checked("CheckBox1"));
    EXPECT_TRUE(checked("CheckBox2"));
    EXPECT_EQ(text("Label14"), "4.79%");
    EXPECT_EQ(text("Label17"), "95.21%");
    EXPECT_EQ(window::INDEX, 2);

    pressKey(XK_Tab);    // past Beenden
    pressKey(XK_Tab);    // Propan-/Flüssiggas
    pressKey(XK_space);  //
    pressKey(XK_Tab);    // round to CO%
    pressKey(XK_Tab, true);
    pressKey(XK_Tab, true);
    pressKey(XK_Tab, true);  // Berechnen again, this time with the space bar
    pressKey(XK_space);
    EXPECT_EQ(text("Label19"), "5.22%");
    EXPECT_EQ(text("Label14"), "4.79%");

    pressKey(XK_Tab);    // Beenden
    pressKey(XK_space);  //
    EXPECT_TRUE(app().terminated());
}

}  // namespace
