// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as built from its description: every control, the window's settings, the fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

using guitest::Form1Test;

using guitest::DesignControl;
using guitest::DesignKind;
using guitest::form1Design;
using guitest::kForm1Caption;
using guitest::textWidgetOf;

// Compares the window that the fixture shows with the design table from form1Design() and with
// kForm1Designed. The helpers at the top reduce GTK and Pango objects to plain values (a GType, a
// family name, a colour number) that the tests can compare directly. The tests ask at several
// levels: the widget tree and its styles, the properties that window managers read, and the pixels
// on the screen. Colours are packed as 0xRRGGBB, the form rgbOf returns.
constexpr std::uint32_t kSkyBlue = 0xa6caf0;

GType typeOf(DesignKind kind) {
    switch (kind) {
        case DesignKind::TextLabel:
        case DesignKind::FixedLabel:
            return GTK_TYPE_LABEL;
        case DesignKind::Entry:
            return GTK_TYPE_ENTRY;
        case DesignKind::CheckBox:
            return GTK_TYPE_CHECK_BUTTON;
        case DesignKind::Button:
            return GTK_TYPE_BUTTON;
    }
    // Reached only by a value outside the enumerators. No widget has this type, so the comparison
    // in the caller fails.
    return G_TYPE_INVALID;
}

bool isLabel(DesignKind kind) {
    return kind == DesignKind::TextLabel || kind == DesignKind::FixedLabel;
}

using guitest::fontOf;

// The family that fontconfig actually picked for the widget's font.
std::string resolvedFamily(GtkWidget* widget) {
    const PangoFontDescription* wanted =
        pango_context_get_font_description(gtk_widget_get_pango_context(widget));
    // The loaded font and the description made from it belong to this function and are released
    // below, while `wanted` stays the context's. The family name points into the description, so
    // it has to be copied into the string before the description is freed.
    PangoFont* font = pango_context_load_font(gtk_widget_get_pango_context(widget), wanted);
    PangoFontDescription* description = pango_font_describe(font);
    std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    g_object_unref(font);
    return family;
}

// Channels run from 0 to 1. Rounding matters: 166 / 255 * 255 may come out just under 166, and
// truncation would then give 165. Red 166, green 202 and blue 240 pack to 0xa6caf0.
std::uint32_t rgbOf(const GdkRGBA& colour) {
    const auto byte = [](double channel) {
        return static_cast<std::uint32_t>(std::lround(channel * 255));
    };
    return (byte(colour.red) << 16U) | (byte(colour.green) << 8U) | byte(colour.blue);
}

// The colour the widget's style draws its text in.
std::uint32_t textColourOf(GtkWidget* widget) {
    GdkRGBA colour{};
    gtk_style_context_get_color(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL,
                                &colour);
    return rgbOf(colour);
}

// The colour the widget's style fills its background with.
std::uint32_t backgroundOf(GtkWidget* widget) {
    // The style context allocates a copy of the colour and hands it over, so it is unpacked first
    // and freed afterwards. The closing nullptr in the call ends the property list.
    GdkRGBA* colour = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL,
                          GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &colour, nullptr);
    const std::uint32_t rgb = rgbOf(*colour);
    gdk_rgba_free(colour);
    return rgb;
}

class Form1Layout : public Form1Test {};

TEST_F(Form1Layout, EveryControlHasItsKindPlaceSizeCaptionAndFont) {
    // Positions are measured from the window's single child, so whatever surrounds the content
    // does not shift them.
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(form().window()));
    for (const DesignControl& expected : form1Design()) {
        SCOPED_TRACE(expected.name);
        GtkWidget* widget = control(expected.name);
        // The exact type is compared because a check button is also a GtkButton by inheritance; an
        // "is a" test would accept it where a plain button is designed.
        EXPECT_EQ(G_OBJECT_TYPE(widget), typeOf(expected.kind));
        // GTK stores nothing here when it cannot translate the coordinates, so -1 remains and
        // fails against any designed position from 0 up.
        gint left = -1;
        gint top = -1;
        gtk_widget_translate_coordinates(widget, client, 0, 0, &left, &top);
        EXPECT_EQ(left, expected.left);
        EXPECT_EQ(top, expected.top);
        GtkAllocation allocation{};
        gtk_widget_get_allocation(widget, &allocation);
        if (expected.kind == guitest::DesignKind::CheckBox) {
            // The design's size is the least: a theme's indicator and spacing may need more
            // room for the caption (GTK 3's own theme: 4 pixels more).
            GtkRequisition needs{};
            gtk_widget_get_preferred_size(widget, &needs, nullptr);
            // With a designed width of 100, a theme that needs 104 must give 104, and one that
            // needs 90 must still give 100.
            EXPECT_EQ(allocation.width, std::max(needs.width, expected.width));
            EXPECT_EQ(allocation.height, std::max(needs.height, expected.height));
            EXPECT_GE(allocation.width, expected.width);
        } else if (expected.width != 0) {
            EXPECT_EQ(allocation.width, expected.width);
            EXPECT_EQ(allocation.height, expected.height);
        } else {
            // A designed width of 0 marks a label without a fixed size. Its allocation must equal
            // the pixel size of its own Pango layout, with nothing added around it.
            gint width = 0;
            gint height = 0;
            pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(widget)), &width, &height);
            EXPECT_EQ(allocation.width, width) << "sized to its text";
            EXPECT_EQ(allocation.height, height) << "sized to its text";
        }
        EXPECT_EQ(text(expected.name), expected.caption);
        // The font is read from the widget that draws the text, which for a button or check box is
        // the label inside it.
        EXPECT_EQ(fontOf(textWidgetOf(widget)), guitest::inPixels(expected.font, 96));
    }
}

TEST_F(Form1Layout, MetricCompatibleFontsStandInForCalibriAndArial) {
    // These names depend on the fonts installed and on fontconfig's rules, so the test also checks
    // the machine it runs on.
    EXPECT_EQ(resolvedFamily(control("Edit1")), "Carlito");
    EXPECT_EQ(resolvedFamily(textWidgetOf(control("Button1"))), "Carlito");
    EXPECT_EQ(resolvedFamily(control("Label5")), "Liberation Sans");
    EXPECT_EQ(resolvedFamily(control("Label10")), "Liberation Sans");
}

TEST_F(Form1Layout, LabelsAlignAndWrapAsDesigned) {
    for (const char* centred :
         {"Label1", "Label2", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
        // Justification only aligns a label's lines with each other; it does not place the text
        // within the allocation.
        EXPECT_EQ(gtk_label_get_justify(GTK_LABEL(control(centred))), GTK_JUSTIFY_CENTER)
            << centred;
    }
    EXPECT_EQ(gtk_label_get_justify(GTK_LABEL(control("Label4"))), GTK_JUSTIFY_LEFT);
    EXPECT_TRUE(gtk_label_get_line_wrap(GTK_LABEL(control("Label3"))));
    EXPECT_FALSE(gtk_label_get_line_wrap(GTK_LABEL(control("Label4"))));
}

TEST_F(Form1Layout, FreewareIsMaroonAndTheOtherTextsBlack) {
    EXPECT_EQ(textColourOf(control("Label2")), 0x800000U);
    for (const char* name : {"Label1", "Label3", "Label5", "Label13", "Label20"}) {
        EXPECT_EQ(textColourOf(control(name)), 0x000000U) << name;
    }
}

TEST_F(Form1Layout, WindowHasItsCaptionPlaceAndClientSize) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_STREQ(gtk_window_get_title(form().window()), kForm1Caption);
    const GdkRectangle frame = guitest::screenFrame(window);
    EXPECT_EQ(frame.x, guitest::kForm1Designed.left);
    EXPECT_EQ(frame.y, guitest::kForm1Designed.top);
    EXPECT_EQ(frame.width, guitest::kForm1Designed.width);
    EXPECT_EQ(frame.height, guitest::kForm1Designed.height);
}

TEST_F(Form1Layout, WindowCanNeitherBeResizedNorMaximized) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_FALSE(gtk_window_get_resizable(form().window()));
    const guitest::SizeHints hints = guitest::normalHints(window);
    // The sizes below mean something only if the hints carry both limits. Equal minimum and
    // maximum leave a window manager no other size to choose.
    EXPECT_TRUE(hints.hasMin && hints.hasMax);
    EXPECT_EQ(hints.minWidth, guitest::kForm1Designed.width);
    EXPECT_EQ(hints.maxWidth, guitest::kForm1Designed.width);
    EXPECT_EQ(hints.minHeight, guitest::kForm1Designed.height);
    EXPECT_EQ(hints.maxHeight, guitest::kForm1Designed.height);

    // Motif hints, as window managers read them: flags, functions, decorations.
    const std::vector<long> motif = guitest::longsProperty(window, "_MOTIF_WM_HINTS");
    // Elements 0 to 2 are read below, so a missing or short property has to end the test here.
    ASSERT_GE(motif.size(), 3U);
    // The two flag bits declare the functions and decorations fields valid. Those fields number
    // their bits separately: 8 is minimize among the functions but the title among the
    // decorations, and 32 is close in one and the minimize button in the other.
    constexpr long kFunctionsAndDecorations = 1 | 2;
    constexpr long kMove = 4;
    constexpr long kMinimize = 8;
    constexpr long kClose = 32;
    constexpr long kBorder = 2;
    constexpr long kTitle = 8;
    constexpr long kMinimizeButton = 32;
    EXPECT_EQ(motif[0], kFunctionsAndDecorations);
    // The whole value is compared, 4 + 8 + 32 = 44, so an extra bit fails as well as a missing
    // one. Bit 1 would mean "all", which turns the other bits into exceptions.
    EXPECT_EQ(motif[1], kMove | kMinimize | kClose) << "no resize, no maximize";
    EXPECT_EQ(motif[2], kBorder | kTitle | kMinimizeButton) << "no maximize button, no menu";
}

TEST_F(Form1Layout, BackgroundIsSkyBlueAlsoBehindTheLabels) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_EQ(backgroundOf(window), kSkyBlue);
    // The style tells only which colour is meant; the pixel shows what was really painted.
    EXPECT_EQ(guitest::pixelAt(window, 5, 5), kSkyBlue);
    for (const DesignControl& label : form1Design()) {
        if (!isLabel(label.kind)) {
            continue;
        }
        SCOPED_TRACE(label.name);
        GtkAllocation allocation{};
        gtk_widget_get_allocation(control(label.name), &allocation);
        // Opposite corners are sampled because glyphs may cover the middle, while a background of
        // the label's own would reach the corners. The last pixel lies at x + width - 1: a label
        // at 10 that is 50 wide covers 10 to 59.
        EXPECT_EQ(guitest::pixelAt(window, allocation.x, allocation.y), kSkyBlue);
        EXPECT_EQ(guitest::pixelAt(window, allocation.x + allocation.width - 1,
                                   allocation.y + allocation.height - 1),
                  kSkyBlue);
    }
}

}  // namespace
