// SPDX-License-Identifier: GPL-3.0-or-later
// "Berechnen" through the window: entries typed, fuel chosen, the button clicked, labels read.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/or_empty.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"
#include "window/tform1.hpp"

namespace {

using guitest::DialogAnswer;
using guitest::Form1Test;
using guitest::kFuelRows;
using guitest::orEmpty;

const char* const kEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};

// CO, CO2, O2, flue-gas and supply-air temperature, as typed.
using Entries = std::array<const char*, 5>;

// A calculation with a fuel's box checked, and the results it shows in that fuel's row.
struct Calculation {
    const char* what;
    int fuel;
    Entries entries;
    const char* loss;
    const char* efficiency;
    const char* o2After = nullptr;  // what the O2 entry holds afterwards, where a case says
};

// The pixels a control draws, once the window has caught up with its changes.
std::vector<std::uint32_t> pixelsOf(GtkWidget* widget) {
    GtkAllocation area{};
    gtk_widget_get_allocation(widget, &area);
    GdkPixbuf* drawn = guitest::drawnPixels(gtk_widget_get_window(widget), area);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            pixels.push_back(guitest::rgbAt(drawn, x, y));
        }
    }
    g_object_unref(drawn);
    return pixels;
}

// The pixels a label would draw without an ellipsis for its text.
std::vector<std::uint32_t> drawnWithoutEllipsis(GtkLabel* label) {
    const PangoEllipsizeMode mode = gtk_label_get_ellipsize(label);
    gtk_label_set_ellipsize(label, PANGO_ELLIPSIZE_NONE);
    std::vector<std::uint32_t> pixels = pixelsOf(GTK_WIDGET(label));
    gtk_label_set_ellipsize(label, mode);
    pixelsOf(GTK_WIDGET(label));
    return pixels;
}

// The bytes of a label's text that its ellipsis stands for, as [start, end); {0, 0} when it shows
// none.
std::pair<int, int> ellipsizedBytes(GtkLabel* label) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(gtk_label_get_layout(label), 0);
    for (GSList* run = line == nullptr ? nullptr : line->runs; run != nullptr; run = run->next) {
        const PangoItem* item = static_cast<PangoLayoutRun*>(run->data)->item;
        if ((item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) != 0) {
            return {item->offset, item->offset + item->length};
        }
    }
    return {0, 0};
}

class Calculate : public Form1Test {
protected:
    // Checks the box of the fuel (0: none) and clicks "Berechnen".
    void calculate(const Entries& entries, int fuel) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            setText(kEdits[i], entries[i]);
        }
        chooseFuel(fuel);
        guitest::click(control("Button1"));
    }
    void chooseFuel(int fuel) {
        for (int box = 1; box <= 4; ++box) {
            gtk_toggle_button_set_active(form().checkBox(kFuelRows[box - 1].box), box == fuel);
        }
    }
    std::string loss(int fuel) const { return text(kFuelRows[fuel - 1].loss); }
    std::string efficiency(int fuel) const { return text(kFuelRows[fuel - 1].efficiency); }

    // Every text the window can change.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const char* name : kEdits) {
            all.push_back(text(name));
        }
        for (int fuel = 1; fuel <= 4; ++fuel) {
            all.push_back(loss(fuel));
            all.push_back(efficiency(fuel));
        }
        return all;
    }
};

TEST_F(Calculate, WorkedValues) {
    const Calculation cases[] = {
        {"O2 with Heizoel EL", 1, {"", "", "3", "180", "20"}, "7.18%", "92.82%", "3"},
        {"CO2 with Erdgas", 2, {"", "9.5", "", "120", "20"}, "4.79%", "95.21%", ""},
        {"O2 replaces CO2", 2, {"", "10", "4", "160", "20"}, "6.73%", "93.27%", "4"},
        {"O2 above 20 is 20", 3, {"", "", "25", "150", "15"}, "77.23%", "22.77%", "20"},
        {"no measured value", 1, {"", "", "", "180", "20"}, "0.00%", "100.00%", ""},
        {"decimal comma", 1, {"", "12,5", "", "180", "20"}, "7.52%", "92.48%", ""},
        {"CO only", 4, {"0.1", "", "", "180", "20"}, "6.10%", "93.90%", ""},
        {"CO 21: divisor 0", 1, {"21", "", "", "180", "20"}, "+Inf%", "-Inf%", ""},
        {"supply air warmer", 1, {"", "10", "3", "20", "180"}, "-7.18%", "107.18%", "3"},
        {"blanks around", 1, {" ", " 9,5 ", "", "180 ", "20"}, "9.54%", "90.46%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calculate(c.entries, c.fuel);
        EXPECT_EQ(loss(c.fuel), c.loss);
        EXPECT_EQ(efficiency(c.fuel), c.efficiency);
        EXPECT_EQ(text("Edit3"), c.o2After);
        EXPECT_EQ(window::INDEX, c.fuel);
    }
}

// Copying spreadsheet cells or a line brings a tab or a line break along in front of the number.
TEST_F(Calculate, NumberPastedAfterATabOrLineBreakIsRead) {
    const struct {
        const char* edit;
        const char* pasted;
        const char* held;  // what the entry holds: the toolkit's clipboard ends lines with \n
    } cases[] = {{"Edit3", "\t5", "\t5"}, {"Edit4", "\r\n180", "\n180"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        for (const char* label : {"Label13", "Label16"}) {
            gtk_label_set_text(GTK_LABEL(control(label)), "");
        }
        setText("Edit3", "5");
        setText("Edit4", "180");
        setText("Edit5", "20");
        setText(c.edit, "");
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), c.pasted, -1);
        guitest::focusWindow(form().window());
        guitest::click(control(c.edit));
        guitest::pressControlKey(XK_v);
        ASSERT_TRUE(guitest::waitUntil([&] { return text(c.edit) == c.held; }))
            << "the entry holds \"" << text(c.edit) << "\"";
        guitest::click(control("Button1"));
        EXPECT_EQ(loss(1), "7.94%");
        EXPECT_EQ(efficiency(1), "92.06%");
    }
}

TEST_F(Calculate, WithoutFlueGasTemperatureNothingChangesNotEvenTheLimitOfO2) {
    const std::vector<std::string> before = {"", "", "25", "", "20", "", "",
                                             "", "", "",   "", "",   ""};
    calculate({"", "", "25", "", "20"}, 2);
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(window::INDEX, 2) << "the fuel number is taken before the calculation";
}

TEST_F(Calculate, ResultsOfSeveralFuelsStandSideBySide) {
    calculate({"", "", "3", "180", "20"}, 1);
    calculate({"", "", "3", "180", "20"}, 2);
    calculate({"", "", "3", "180", "20"}, 4);
    EXPECT_EQ(loss(1), "7.18%");
    EXPECT_EQ(loss(2), "7.34%");
    EXPECT_EQ(efficiency(2), "92.66%");
    EXPECT_EQ(loss(3), "");
    EXPECT_EQ(loss(4), "6.88%");
    EXPECT_EQ(efficiency(4), "93.12%");
}

TEST_F(Calculate, WithNoBoxCheckedThePreviousFuelIsKept) {
    guitest::click(control("CheckBox1"));  // unchecked right after the start: fuel 1 stays
    calculate({"", "", "3", "180", "20"}, 0);
    EXPECT_EQ(loss(1), "7.18%");

    calculate({"", "", "3", "180", "20"}, 3);
    calculate({"", "", "3", "200", "20"}, 0);
    EXPECT_EQ(window::INDEX, 3);
    EXPECT_EQ(loss(3), "7.59%");
    EXPECT_EQ(loss(1), "7.18%");
}

TEST_F(Calculate, UnreadableEntryIsReportedAndChangesNothing) {
    calculate({"", "", "3", "180", "20"}, 3);
    chooseFuel(2);
    for (const Entries& entries :
         {Entries{"", "", "3", "180", "abc"}, Entries{"abc", "", "3", "180", "20"}}) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            setText(kEdits[i], entries[i]);
        }
        const std::vector<std::string> before = texts();
        const guitest::SeenDialog dialog = guitest::answerErrorDialog(
            [this] { guitest::click(control("Button1")); }, DialogAnswer::ClickOk);
        EXPECT_EQ(dialog.text,
                  "\"abc\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
                  "Press Abort to kill the program.");
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(window::INDEX, 3) << "Erdgas is checked, but nothing was calculated";
        EXPECT_TRUE(checked("CheckBox2"));
    }
}

// A result too long for its label does not vanish in part without a mark: the label ends it in an
// ellipsis and shows it whole in its tooltip, while its text and what a screen reader reads stay
// the whole result. The start is what is kept: the sign and the leading digits tell a number's
// size; the column names the unit.
TEST_F(Calculate, ResultTooLongForItsLabelEndsInAnEllipsisAndShowsWhollyInItsTooltip) {
    calculate({"21.0000000000001", "", "", "180", "20"}, 1);
    const struct {
        const char* label;
        const char* result;
    } cases[] = {{"Label13", "-1093731338075691.00%"}, {"Label16", "1093731338075791.00%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GtkLabel* label = form().label(c.label);
        pixelsOf(GTK_WIDGET(label));
        EXPECT_EQ(text(c.label), c.result);
        EXPECT_EQ(orEmpty(atk_object_get_name(gtk_widget_get_accessible(GTK_WIDGET(label)))),
                  c.result);
        gchar* tooltip = gtk_widget_get_tooltip_text(GTK_WIDGET(label));
        EXPECT_EQ(orEmpty(tooltip), c.result);
        g_free(tooltip);

        const auto [start, end] = ellipsizedBytes(label);
        EXPECT_GT(start, 0) << "the start of the result stays";
        EXPECT_EQ(end, static_cast<int>(std::strlen(c.result))) << "the ellipsis ends it";
        PangoRectangle ink{};
        pango_layout_get_pixel_extents(gtk_label_get_layout(label), &ink, nullptr);
        gint x = 0;
        gtk_label_get_layout_offsets(label, &x, nullptr);
        GtkAllocation allocation{};
        gtk_widget_get_allocation(GTK_WIDGET(label), &allocation);
        EXPECT_LE(x + ink.x + ink.width, allocation.x + allocation.width) << "drawn whole";
    }
}

// Results that fit are drawn exactly as a label without ellipsis draws them, with no tooltip:
// a usual result, and the widest that a heating installation's measurements give, at the ends of
// a flue-gas analyser's ranges (O2 up to 21 %, which the calculation limits to 20, CO2 down to
// 0.1 %, CO up to 1 %, flue gas up to 1200 °C, supply air from -40 to +50 °C). After a result that
// did not fit, the tooltip goes.
TEST_F(Calculate, ResultsThatFitAreDrawnAsBeforeWithoutTooltip) {
    const Calculation cases[] = {
        {"usual", 1, {"", "", "3", "180", "20"}, "7.18%", "92.82%"},
        {"too long first", 1, {"21.0000000000001", "", "", "180", "20"}, nullptr, nullptr},
        {"usual again", 1, {"", "", "3", "180", "20"}, "7.18%", "92.82%"},
        {"O2 limited, hottest", 1, {"", "", "21", "1200", "-40"}, "854.13%", "-754.13%"},
        {"least CO2, hottest", 1, {"", "0.1", "", "1200", "-40"}, "6208.68%", "-6108.68%"},
        {"highest CO, hottest", 4, {"1", "", "", "1200", "-40"}, "48.98%", "51.02%"},
        {"air warmer", 3, {"", "0.1", "", "1", "50"}, "-172.04%", "272.04%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calculate(c.entries, c.fuel);
        if (c.loss == nullptr) {
            continue;
        }
        EXPECT_EQ(loss(c.fuel), c.loss);
        EXPECT_EQ(efficiency(c.fuel), c.efficiency);
        for (const char* name : {kFuelRows[c.fuel - 1].loss, kFuelRows[c.fuel - 1].efficiency}) {
            SCOPED_TRACE(name);
            GtkLabel* label = form().label(name);
            const std::vector<std::uint32_t> drawn = pixelsOf(GTK_WIDGET(label));
            EXPECT_EQ(ellipsizedBytes(label), std::make_pair(0, 0));
            EXPECT_FALSE(gtk_widget_get_has_tooltip(GTK_WIDGET(label)));
            EXPECT_TRUE(drawn == drawnWithoutEllipsis(label)) << "drawn otherwise than before";
        }
    }
}

TEST_F(Calculate, FirstUnreadableEntryStopsTheReading) {
    const guitest::SeenDialog dialog = guitest::answerErrorDialog(
        [this] {
            calculate({"1,2,3", "x", "y", "180", "z"}, 1);
        },
        DialogAnswer::ClickOk);
    EXPECT_EQ(dialog.text.substr(0, dialog.text.find('\n')), "\"1.2,3\" is an invalid float.");
}

}  // namespace
