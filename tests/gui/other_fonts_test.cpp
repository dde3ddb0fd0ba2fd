// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 on a desktop that lacks the fonts it is laid out for, where fontconfig's nearest match
// for each family stands in (the fontconfig file the test is started with offers one family
// only, see CMakeLists.txt), at a screen resolution (the test's parameter): every text's lines lie
// inside the widget that draws it and its glyphs are drawn whole, none reaches past the window's
// edge, and no two texts share a pixel.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/gui/support/environment.hpp"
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

// The toolkit draws each widget only within its clip rectangle, which for a label takes in the
// glyphs that reach past its box (the slant of an italic letter, the hook of a "J"), and for a
// button or check box what its caption draws. The widget from the text's own up to the window's
// content whose clip would cut the glyphs, or nullptr where they are drawn whole.
GtkWidget* cutterOf(GtkWidget* text, GtkWidget* content, const GdkRectangle& ink) {
    for (GtkWidget* widget = text; widget != nullptr; widget = gtk_widget_get_parent(widget)) {
        GtkAllocation clip{};
        gtk_widget_get_clip(widget, &clip);
        if (!contains(clip, ink)) {
            return widget;
        }
        if (widget == content) {
            break;
        }
    }
    return nullptr;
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

// The family that the fontconfig file offers and the package that installs it, as
// CMakeLists.txt gives them in KELMORA_TEST_FONT: "FAMILY:PACKAGE". Empty where it is not given.
struct TestFont {
    std::string family;
    std::string package;
};

TestFont testFont() {
    const std::string font = guitest::environment("KELMORA_TEST_FONT");
    const std::size_t colon = font.rfind(':');
    if (colon == std::string::npos) {
        return {font, font};
    }
    return {font.substr(0, colon), font.substr(colon + 1)};
}

class OtherFonts : public ::testing::TestWithParam<int> {};

TEST_P(OtherFonts, EveryTextWholeInsideTheWindowAndApart) {
    const auto app = guitest::makeApplication(GetParam());
    const TestFont font = testFont();
    if (!font.family.empty() && !familyOffered(font.family.c_str())) {
        GTEST_SKIP() << font.family << " is missing: install " << font.package;
    }
    window::TForm1& form = guitest::createForm1(*app);
    // A result row, so that a result label has a text too.
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit3")), "3");
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit4")), "180");
    gtk_entry_set_text(GTK_ENTRY(form.control("Edit5")), "20");
    gtk_button_clicked(GTK_BUTTON(form.control("Button1")));
    ASSERT_TRUE(guitest::showAndWait(form));
    guitest::drawPending();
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
        const GtkWidget* cutter = cutterOf(widget, client, text.ink);
        EXPECT_EQ(cutter, nullptr) << "glyphs " << describe(text.ink) << " cut by the clip of "
                                   << (cutter != nullptr ? G_OBJECT_TYPE_NAME(cutter) : "");
        EXPECT_TRUE(contains(window, text.ink))
            << "glyphs " << describe(text.ink) << " past the window's edge " << describe(window);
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
