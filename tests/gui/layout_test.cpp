// Form1 as built from its description: every control, the window's settings, the fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

using guitest::Form1Test;

constexpr const char* kCaption = "Kelmora V" KELMORA_VERSION " Linux © 2026 Kelmora";
constexpr std::uint32_t kSkyBlue = 0xa6caf0;

enum class Kind { Label, Entry, CheckBox, Button };

struct Control {
    const char* name;
    Kind kind;
    int left, top;
    int width, height;  // 0: sized to its text
    const char* caption;
    const char* font;  // as Pango describes it
};

// Pango's descriptions of the stored fonts T, F, N, NB, M, S and H.
constexpr const char* T = "andale sans Bold Italic 26";
constexpr const char* F = "Calibri Bold 27px";
constexpr const char* N = "Calibri 16px";
constexpr const char* NB = "Calibri Bold Italic 16px";
constexpr const char* M = "arial Medium 24px";
constexpr const char* S = "Sans 24px";
constexpr const char* H = "arial Medium 20";

const std::vector<Control>& controls() {
    static const std::vector<Control> table = {
        {"Label1", Kind::Label, 161, 16, 0, 0, kCaption, T},
        {"Label2", Kind::Label, 392, 56, 0, 0, "Freeware", F},
        {"Label3", Kind::Label, 112, 80, 744, 40,
         "Jegliche Verantwortung für Fehler, oder Schaeden die durch Benutzung des Programms "
         "entstehen, lehnen wir ab. Mit der Benutzung des Programms erklaeren Sie sich hiermit "
         "einverstanden.",
         N},
        {"Label4", Kind::Label, 112, 128, 0, 0,
         "Die Berechnungen erfolgen durch einen der folgenden Messwerte, sowie der eingegebenen "
         "Temperaturen und des Brennstoffs.",
         N},
        {"Label5", Kind::Label, 168, 160, 0, 0, "CO%", M},
        {"Label6", Kind::Label, 274, 160, 0, 0, "CO2%", M},
        {"Label7", Kind::Label, 410, 160, 0, 0, "O2%", M},
        {"Label8", Kind::Label, 528, 160, 0, 0, "Abgas °C", S},
        {"Label9", Kind::Label, 690, 160, 0, 0, "Luft °C", M},
        {"Edit1", Kind::Entry, 168, 192, 67, 28, "", N},
        {"Edit2", Kind::Entry, 274, 192, 67, 28, "", N},
        {"Edit3", Kind::Entry, 410, 192, 67, 28, "", N},
        {"Edit4", Kind::Entry, 528, 192, 67, 28, "", N},
        {"Edit5", Kind::Entry, 690, 192, 67, 28, "", N},
        {"Label10", Kind::Label, 168, 248, 0, 0, "Brennstoff?", H},
        {"Label11", Kind::Label, 367, 248, 0, 0, "Abgasverlust", H},
        {"Label12", Kind::Label, 608, 248, 0, 0, "Wirkungsgrad", H},
        {"CheckBox1", Kind::CheckBox, 168, 304, 91, 21, "Heizoel EL", N},
        {"Label13", Kind::Label, 367, 296, 129, 29, "", N},
        {"Label16", Kind::Label, 608, 296, 133, 29, "", N},
        {"CheckBox2", Kind::CheckBox, 168, 352, 66, 21, "Erdgas", N},
        {"Label14", Kind::Label, 367, 344, 129, 29, "", N},
        {"Label17", Kind::Label, 608, 344, 133, 29, "", N},
        {"CheckBox3", Kind::CheckBox, 168, 400, 78, 21, "Stadtgas", N},
        {"Label15", Kind::Label, 367, 392, 129, 29, "", N},
        {"Label18", Kind::Label, 608, 392, 133, 29, "", N},
        {"CheckBox4", Kind::CheckBox, 168, 448, 144, 21, "Propan-/Flüssiggas", N},
        {"Label19", Kind::Label, 367, 440, 129, 29, "", N},
        {"Label20", Kind::Label, 608, 440, 133, 29, "", N},
        {"Button1", Kind::Button, 154, 496, 134, 43, "Berechnen", NB},
        {"Button2", Kind::Button, 690, 496, 134, 43, "Beenden", NB},
    };
    return table;
}

GType typeOf(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return GTK_TYPE_LABEL;
        case Kind::Entry:
            return GTK_TYPE_ENTRY;
        case Kind::CheckBox:
            return GTK_TYPE_CHECK_BUTTON;
        case Kind::Button:
            return GTK_TYPE_BUTTON;
    }
    return G_TYPE_INVALID;
}

// A button shows its caption, in its font, in a label of its own.
GtkWidget* textWidget(GtkWidget* control) {
    return GTK_IS_BUTTON(control) ? gtk_bin_get_child(GTK_BIN(control)) : control;
}

std::string fontOf(GtkWidget* widget) {
    gchar* text = pango_font_description_to_string(gtk_widget_get_style(widget)->font_desc);
    std::string font(text);
    g_free(text);
    return font;
}

// The family that fontconfig actually picked for the widget's font.
std::string resolvedFamily(GtkWidget* widget) {
    PangoFont* font = pango_context_load_font(gtk_widget_get_pango_context(widget),
                                              gtk_widget_get_style(widget)->font_desc);
    PangoFontDescription* description = pango_font_describe(font);
    std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    g_object_unref(font);
    return family;
}

std::uint32_t rgbOf(const GdkColor& colour) {
    return ((colour.red >> 8U) << 16U) | ((colour.green >> 8U) << 8U) | (colour.blue >> 8U);
}

class Form1Layout : public Form1Test {};

TEST_F(Form1Layout, EveryControlHasItsKindPlaceSizeCaptionAndFont) {
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(form().window()));
    for (const Control& expected : controls()) {
        SCOPED_TRACE(expected.name);
        GtkWidget* widget = control(expected.name);
        EXPECT_EQ(G_OBJECT_TYPE(widget), typeOf(expected.kind));
        gint left = -1;
        gint top = -1;
        gtk_widget_translate_coordinates(widget, client, 0, 0, &left, &top);
        EXPECT_EQ(left, expected.left);
        EXPECT_EQ(top, expected.top);
        GtkAllocation allocation{};
        gtk_widget_get_allocation(widget, &allocation);
        if (expected.width != 0) {
            EXPECT_EQ(allocation.width, expected.width);
            EXPECT_EQ(allocation.height, expected.height);
        } else {
            gint width = 0;
            gint height = 0;
            pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(widget)), &width, &height);
            EXPECT_EQ(allocation.width, width) << "sized to its text";
            EXPECT_EQ(allocation.height, height) << "sized to its text";
        }
        EXPECT_EQ(text(expected.name), expected.caption);
        EXPECT_EQ(fontOf(textWidget(widget)), expected.font);
    }
}

TEST_F(Form1Layout, MetricCompatibleFontsStandInForCalibriAndArial) {
    EXPECT_EQ(resolvedFamily(control("Edit1")), "Carlito");
    EXPECT_EQ(resolvedFamily(textWidget(control("Button1"))), "Carlito");
    EXPECT_EQ(resolvedFamily(control("Label5")), "Liberation Sans");
    EXPECT_EQ(resolvedFamily(control("Label10")), "Liberation Sans");
}

TEST_F(Form1Layout, LabelsAlignAndWrapAsDesigned) {
    for (const char* centred :
         {"Label1", "Label2", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
        EXPECT_EQ(gtk_label_get_justify(GTK_LABEL(control(centred))), GTK_JUSTIFY_CENTER)
            << centred;
    }
    EXPECT_EQ(gtk_label_get_justify(GTK_LABEL(control("Label4"))), GTK_JUSTIFY_LEFT);
    EXPECT_TRUE(gtk_label_get_line_wrap(GTK_LABEL(control("Label3"))));
    EXPECT_FALSE(gtk_label_get_line_wrap(GTK_LABEL(control("Label4"))));
}

TEST_F(Form1Layout, FreewareIsMaroonAndTheOtherTextsBlack) {
    EXPECT_EQ(rgbOf(gtk_widget_get_style(control("Label2"))->fg[GTK_STATE_NORMAL]), 0x800000U);
    for (const char* name : {"Label1", "Label3", "Label5", "Label13", "Label20"}) {
        EXPECT_EQ(rgbOf(gtk_widget_get_style(control(name))->fg[GTK_STATE_NORMAL]), 0x000000U)
            << name;
    }
}

TEST_F(Form1Layout, WindowHasItsCaptionPlaceAndClientSize) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_STREQ(gtk_window_get_title(form().window()), kCaption);
    const GdkRectangle frame = guitest::screenFrame(window);
    EXPECT_EQ(frame.x, 150);
    EXPECT_EQ(frame.y, 143);
    EXPECT_EQ(frame.width, 979);
    EXPECT_EQ(frame.height, 570);
}

TEST_F(Form1Layout, WindowCanNeitherBeResizedNorMaximized) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_FALSE(gtk_window_get_resizable(form().window()));
    const guitest::SizeHints hints = guitest::normalHints(window);
    EXPECT_TRUE(hints.hasMin && hints.hasMax);
    EXPECT_EQ(hints.minWidth, 979);
    EXPECT_EQ(hints.maxWidth, 979);
    EXPECT_EQ(hints.minHeight, 570);
    EXPECT_EQ(hints.maxHeight, 570);

    // Motif hints, as window managers read them: flags, functions, decorations.
    const std::vector<long> motif = guitest::longsProperty(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3U);
    constexpr long kFunctionsAndDecorations = 1 | 2;
    constexpr long kMove = 4;
    constexpr long kMinimize = 8;
    constexpr long kClose = 32;
    constexpr long kBorder = 2;
    constexpr long kTitle = 8;
    constexpr long kMinimizeButton = 32;
    EXPECT_EQ(motif[0], kFunctionsAndDecorations);
    EXPECT_EQ(motif[1], kMove | kMinimize | kClose) << "no resize, no maximize";
    EXPECT_EQ(motif[2], kBorder | kTitle | kMinimizeButton) << "no maximize button, no menu";
}

TEST_F(Form1Layout, BackgroundIsSkyBlueAlsoBehindTheLabels) {
    GtkWidget* window = GTK_WIDGET(form().window());
    EXPECT_EQ(rgbOf(gtk_widget_get_style(window)->bg[GTK_STATE_NORMAL]), kSkyBlue);
    EXPECT_EQ(guitest::pixelAt(window, 5, 5), kSkyBlue);
    for (const Control& label : controls()) {
        if (label.kind != Kind::Label) {
            continue;
        }
        SCOPED_TRACE(label.name);
        GtkAllocation allocation{};
        gtk_widget_get_allocation(control(label.name), &allocation);
        EXPECT_EQ(guitest::pixelAt(window, allocation.x, allocation.y), kSkyBlue);
        EXPECT_EQ(guitest::pixelAt(window, allocation.x + allocation.width - 1,
                                   allocation.y + allocation.height - 1),
                  kSkyBlue);
    }
}

}  // namespace
