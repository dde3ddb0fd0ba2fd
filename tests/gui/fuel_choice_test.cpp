// SPDX-License-Identifier: GPL-3.0-or-later
// The four fuel boxes act as one choice, by real clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/x_input.hpp"
#include "window/tform1.hpp"

namespace {

using guitest::Form1Test;
using guitest::FuelRow;
using guitest::kFuelRows;

// Every change of a box's state, in order, as "CheckBox2 on".
class ToggleLog {
public:
    explicit ToggleLog(window::TForm1& form) {
        for (const FuelRow& row : kFuelRows) {
            g_signal_connect(form.checkBox(row.box), "toggled", G_CALLBACK(record), &changes_);
        }
    }
    const std::vector<std::string>& changes() const { return changes_; }

private:
    static void record(GtkToggleButton* box, gpointer changes) {
        static_cast<std::vector<std::string>*>(changes)->push_back(
            std::string(gtk_buildable_get_name(GTK_BUILDABLE(box))) +
            (gtk_toggle_button_get_active(box) != FALSE ? " on" : " off"));
    }
    std::vector<std::string> changes_;
};

class FuelChoice : public Form1Test {
protected:
    // Which boxes are checked, as "1000" for only the first.
    std::string boxes() const {
        std::string state;
        for (const FuelRow& row : kFuelRows) {
            state += checked(row.box) ? '1' : '0';
        }
        return state;
    }
};

TEST_F(FuelChoice, ClickingErdgasMovesTheOneChoiceWithoutFlickerOrRecursion) {
    const ToggleLog log(form());
    guitest::click(control("CheckBox2"));
    EXPECT_EQ(boxes(), "0100");
    EXPECT_THAT(log.changes(), ::testing::UnorderedElementsAre("CheckBox2 on", "CheckBox1 off"));
}

// From each state (no box, or one box checked) a click on each box.
TEST_F(FuelChoice, EveryBoxFromEveryState) {
    const char* const starts[] = {"0000", "1000", "0100", "0010", "0001"};
    for (const std::string start : starts) {
        for (int clicked = 0; clicked < 4; ++clicked) {
            SCOPED_TRACE("from " + start + " click " + kFuelRows[clicked].box);
            for (int box = 0; box < 4; ++box) {
                gtk_toggle_button_set_active(form().checkBox(kFuelRows[box].box),
                                             start[box] == '1' ? TRUE : FALSE);
            }
            ASSERT_EQ(boxes(), start);
            guitest::click(control(kFuelRows[clicked].box));
            std::string expected = "0000";
            if (start[clicked] == '0') {
                expected[clicked] = '1';  // checked: the one choice; unchecked: none is left
            }
            EXPECT_EQ(boxes(), expected);
        }
    }
}

TEST_F(FuelChoice, ChoosingNeitherChangesTheFuelNumberNorCalculates) {
    setText("Edit3", "3");
    setText("Edit4", "180");
    setText("Edit5", "20");
    for (const char* box : {"CheckBox3", "CheckBox4", "CheckBox4", "CheckBox2"}) {
        guitest::click(control(box));
    }
    EXPECT_EQ(window::INDEX, 1);
    for (const FuelRow& row : kFuelRows) {
        EXPECT_EQ(text(row.loss), "") << row.loss;
    }
}

}  // namespace
