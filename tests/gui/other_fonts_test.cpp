// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 on a desktop that lacks the fonts it is laid out for, where fontconfig's nearest match
// for each family stands in (the fontconfig file the test is started with offers one family
// only, see CMakeLists.txt), at a screen resolution (the test's parameter): every text is drawn
// whole inside the widget that draws it, none reaches past the window's edge, and no two texts
// share a pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"

namespace {

using guitest::allocationOf;
using guitest::contains;
using guitest::describe;
using guitest::DesignControl;
using guitest::DesignKind;
using guitest::form1Design;
using guitest::grown;

// A label's text as laid out and drawn, in the coordinates of the window: the box of its lines
// (heights and advances) and the pixels its glyphs cover.
struct LaidOutText {
    GdkRectangle box;
    GdkRectangle ink;
};

LaidOutText laidOut(GtkLabel* label) {
    gint x = 0;
    gint y = 0;
    gtk_label_get_layout_offsets(label, &x, &y);
    PangoRectangle ink{};
    PangoRectangle box{};
    pango_layout_get_pixel_extents(gtk_label_get_layout(label), &ink, &box);
    return {{x + box.x, y + box.y, box.width, box.height},
            {x + ink.x, y + ink.y, ink.width, ink.height}};
}

// Whether fontconfig offers the family, under the fontconfig file the test runs with.
bool familyOffered(const char* family) {
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(fonts, &families, &count);
    bool offered = false;
    for (int i = 0; i < count; ++i) {
        offered =
            offered || g_ascii_strcasecmp(pango_font_family_get_name(families[i]), family) == 0;
    }
    g_free(static_cast<gpointer>(families));
    return offered;
}

class OtherFonts : public ::testing::TestWithParam<int> {};

TEST_P(OtherFonts, EveryTextWholeInsideTheWindowAndApart) {
    const auto app = guitest::makeApplication(GetParam());
    const char* family = std::getenv("KELMORA_TEST_FONT_FAMILY");
    const char* package = std::getenv("KELMORA_TEST_FONT_PACKAGE");
    if (family != nullptr && !familyOffered(family)) {
        GTEST_SKIP() << family << " is missing: install " << (package ? package : family);
    }
    window::TForm1& form = guitest::createForm1(*app);
    // A result row, so that a result label has a text too.
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit3")), "3");
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit4")), "180");
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit5")), "20");
    gtk_button_clicked(GTK_BUTTON(form.control("Button1")));
    ASSERT_TRUE(guitest::showAndWait(form));
    gdk_window_process_all_updates();
    guitest::processEvents();
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(form.window()));
    const GdkRectangle window = allocationOf(client);

    struct Text {
        const char* control;
        GdkRectangle ink;
    };
    std::vector<Text> texts;
    for (const DesignControl& control : form1Design()) {
        GtkWidget* widget = guitest::textWidgetOf(form.control(control.name));
        if (control.kind == DesignKind::Entry || gtk_label_get_text(GTK_LABEL(widget))[0] == '\0') {
            continue;
        }
        SCOPED_TRACE(control.name);
        const GdkRectangle drawnIn = allocationOf(widget);
        const LaidOutText text = laidOut(GTK_LABEL(widget));
        EXPECT_TRUE(contains(drawnIn, text.box))
            << "lines " << describe(text.box) << " cut by " << describe(drawnIn);
        // Pixels partly covered count whole: a glyph may reach a fraction of a pixel past them.
        EXPECT_TRUE(contains(grown(drawnIn, 1), text.ink))
            << "glyphs " << describe(text.ink) << " cut by " << describe(drawnIn);
        const GdkRectangle place = allocationOf(form.control(control.name));
        EXPECT_TRUE(contains(window, place))
            << describe(place) << " past the window's edge " << describe(window);
        texts.push_back({control.name, text.ink});
    }
    // The lines of a heading may reach into the box of the next line down, as designed; their
    // glyphs never meet.
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        for (auto other = one + 1; other != texts.end(); ++other) {
            EXPECT_FALSE(gdk_rectangle_intersect(&one->ink, &other->ink, nullptr))
                << one->control << " " << describe(one->ink) << " overlaps " << other->control
                << " " << describe(other->ink);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, OtherFonts, ::testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

}  // namespace
