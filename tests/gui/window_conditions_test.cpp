// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as users see it on their desktops: under a GTK theme (the one that GTK_THEME names, set
// for each test in CMakeLists.txt, or GTK's own where none is named), at a screen resolution (the
// test's parameter) and on the screen of the display it runs on, with or without a window
// manager; and under a theme that the desktop switches to while the window is open. Whatever the
// condition, the window lies wholly in the screen's work area, frame and title bar included, at
// its place (moved up and left only as far as it must), laid out as the table of the test's
// screens has it; every place and size is the design's grown by dpi/96, or by the largest scale at
// which the window fits the screen; every text is drawn whole, apart from the others and
// readable, the checked fuel box stands out from the unchecked ones, a click on "Berechnen"
// calculates and the program ends with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_design.hpp"
#include "tests/gui/support/contrast.hpp"
#include "tests/gui/support/environment.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/window_layout.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

using guitest::DesignControl;
using guitest::form1Design;
using guitest::kForm1Designed;
using Kind = guitest::DesignKind;

constexpr double kLeastContrast = 4.5;  // WCAG 2, level AA
// What tells a state of a control apart, such as checked from unchecked (WCAG 2.1, 1.4.11).
constexpr double kLeastStateContrast = 3.0;
// GTK's own theme, which GTK falls back to where a theme is not installed.
constexpr const char* kDefaultTheme = "Adwaita";

using guitest::allocationOf;
using guitest::contains;
using guitest::describe;
using guitest::grown;

// The window as it must be under the test's condition: laid out so, in the frame that the window
// manager announces (none without one), at the scale of every place, size and font, on a screen
// whose work area is the whole screen (nothing on the tests' displays takes a part of it).
struct Expected {
    guitest::WindowLayout layout;
    guitest::Frame frame;
    double scale;
    GdkRectangle workArea;
};

// The displays the tests are given, without a window manager: tools/run-tests' screen and
// xvfb-run's own. On each, the window at each resolution the tests run at, laid out as the tests'
// tables write it, and its scale.
struct AtResolution {
    int dpi;
    const char* layout;
    double scale;
};
struct GivenScreen {
    int width;
    int height;
    std::array<AtResolution, 4> at;
};
const std::array<GivenScreen, 2> kGivenScreens{{
    {2560,
     1440,
     {{{96, "designed", 1.0},
       {120, "1224x713", 1.25},
       {144, "1469x855", 1.5},
       {192, "1958x1140", 2.0}}}},
    // Moved left at 120 dpi; at 144 dpi and above as wide as the screen.
    {1280,
     1024,
     {{{96, "designed", 1.0},
       {120, "1224x713+56+143", 1.25},
       {144, "1280x745+0+143", 1280.0 / 979},
       {192, "1280x745+0+143", 1280.0 / 979}}}},
}};

// A scale as the tables write it: a number ("1.25") or a ratio ("741/570": the client exactly as
// high as the 741 pixels the screen leaves it, of the design's 570).
std::optional<double> scaleNamed(const std::string& written) {
    double numerator = 0.0;
    double denominator = 1.0;
    char after = '\0';
    const int read = std::sscanf(written.c_str(), "%lf/%lf%c", &numerator, &denominator, &after);
    if ((read != 1 && read != 2) || denominator <= 0.0) {
        return std::nullopt;
    }
    return numerator / denominator;
}

// The screen of its own that CMakeLists.txt gives the test, as KELMORA_TEST_LAYOUT tells it:
// "SCREEN LAYOUT FRAME SCALE", the screen's size and how the window must be on it
// ("1366x768 1273x741+91+0 1,1,26,1 741/570"). Fails the test where it is written otherwise.
std::optional<Expected> expectedOnItsOwnScreen(const std::string& told) {
    std::istringstream fields(told);
    std::string screen;
    std::string layout;
    std::string frame;
    std::string scale;
    fields >> screen >> layout >> frame >> scale;
    GdkRectangle workArea{};
    char after = '\0';
    const std::optional<guitest::WindowLayout> laidOut = guitest::layoutNamed(layout);
    const std::optional<guitest::Frame> framed = guitest::frameNamed(frame);
    const std::optional<double> scaled = scaleNamed(scale);
    if (std::sscanf(screen.c_str(), "%dx%d%c", &workArea.width, &workArea.height, &after) != 2 ||
        !laidOut || !framed || !scaled) {
        ADD_FAILURE() << "KELMORA_TEST_LAYOUT is \"" << told << "\", not SCREEN LAYOUT FRAME SCALE";
        return std::nullopt;
    }
    return Expected{*laidOut, *framed, *scaled, workArea};
}

// How the window must be at `dpi`: on the screen of its own that the test is given, or on one of
// the displays the tests are given. Nothing, and why, where the display is none of those.
std::optional<Expected> expectedAt(int dpi, std::string& whyNot) {
    const std::string told = guitest::environment("KELMORA_TEST_LAYOUT");
    if (!told.empty()) {
        whyNot = "KELMORA_TEST_LAYOUT cannot be read";
        return expectedOnItsOwnScreen(told);
    }
    const GdkRectangle screen = guitest::screenArea();
    const bool managed = guitest::windowManagerRuns();
    std::string known;
    for (const GivenScreen& given : kGivenScreens) {
        known += (known.empty() ? "" : ", ") + std::to_string(given.width) + "x" +
                 std::to_string(given.height);
        for (const AtResolution& at : given.at) {
            if (!managed && given.width == screen.width && given.height == screen.height &&
                at.dpi == dpi) {
                return Expected{*guitest::layoutNamed(at.layout),
                                {0, 0, 0, 0},
                                at.scale,
                                {0, 0, given.width, given.height}};
            }
        }
    }
    whyNot = "the window's layout at " + std::to_string(dpi) + " dpi is known on the displays " +
             "the tests are given (" + known + ", no window manager), not on a " +
             std::to_string(screen.width) + "x" + std::to_string(screen.height) + " screen" +
             (managed ? " with a window manager" : "");
    return std::nullopt;
}

// A text as drawn: the control that shows it, the widget that draws it, the box it is laid out in
// (its lines' heights and its characters' advances) and the pixels its glyphs cover, in the
// coordinates of the window. A glyph may reach a fraction of a pixel past its advance (the last
// stroke of a "t" or an italic "L"), so the ink can stand a pixel beyond the laid-out box.
struct DrawnText {
    std::string control;
    GtkWidget* widget;
    GdkRectangle box;
    GdkRectangle ink;
};

std::vector<DrawnText> drawnTexts(GtkWidget* window) {
    std::vector<DrawnText> texts;
    for (const DesignControl& control : form1Design()) {
        GtkWidget* widget = guitest::textWidgetOf(guitest::findWidget(window, control.name));
        PangoLayout* layout = nullptr;
        gint x = 0;
        gint y = 0;
        if (GTK_IS_LABEL(widget)) {
            layout = gtk_label_get_layout(GTK_LABEL(widget));
            gtk_label_get_layout_offsets(GTK_LABEL(widget), &x, &y);
        } else if (GTK_IS_ENTRY(widget)) {
            layout = gtk_entry_get_layout(GTK_ENTRY(widget));
            gtk_entry_get_layout_offsets(GTK_ENTRY(widget), &x, &y);
            const GdkRectangle entry = allocationOf(widget);  // the offsets are the entry's own
            x += entry.x;
            y += entry.y;
        }
        if (layout == nullptr || pango_layout_get_text(layout)[0] == '\0') {
            continue;
        }
        PangoRectangle ink{};
        PangoRectangle box{};
        pango_layout_get_pixel_extents(layout, &ink, &box);
        texts.push_back({control.name,
                         widget,
                         {x + box.x, y + box.y, box.width, box.height},
                         {x + ink.x, y + ink.y, ink.width, ink.height}});
    }
    return texts;
}

// The contrast of a text from a screenshot of the window that draws it, with a margin of
// background around its glyphs, within what its widget draws.
guitest::TextContrast contrastOf(GdkPixbuf* screenshot, const GdkRectangle& ink,
                                 const GdkRectangle& drawnIn) {
    const GdkRectangle around = grown(ink, 3);
    GdkRectangle area{};
    gdk_rectangle_intersect(&around, &drawnIn, &area);
    return guitest::measureTextContrast(screenshot, area);
}

std::string ratioText(double ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", ratio);
    return text;
}

// The least contrast seen among some texts, and where.
struct Lowest {
    double ratio = 21.0;
    std::string where = "-";

    void note(const guitest::TextContrast& contrast, const std::string& text) {
        EXPECT_GE(contrast.ratio, kLeastContrast)
            << std::hex << "text #" << contrast.text << " on #" << contrast.background;
        if (contrast.ratio < ratio) {
            ratio = contrast.ratio;
            where = text;
        }
    }
    std::string said() const { return ratioText(ratio) + " " + where; }
};

// The part of a check box left of its caption, in the coordinates of the window that draws it:
// the indicator and the spacing around it.
GdkRectangle indicatorArea(GtkWidget* checkBox) {
    const GdkRectangle box = allocationOf(checkBox);
    const GdkRectangle caption = allocationOf(gtk_bin_get_child(GTK_BIN(checkBox)));
    return {box.x, box.y, caption.x - box.x, box.height};
}

// Waits until the toplevel has been drawn afresh, whole: the toolkit draws in its frame clock's
// paint phase, which may come a frame after the main loop has nothing else to do.
void drawnAfresh(GtkWidget* toplevel) {
    GdkFrameClock* clock = gtk_widget_get_frame_clock(toplevel);
    bool painted = false;
    const gulong handler = g_signal_connect_swapped(
        clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(toplevel);
    EXPECT_TRUE(guitest::waitUntil([&painted] { return painted; })) << "not drawn";
    g_signal_handler_disconnect(clock, handler);
    gdk_display_sync(gtk_widget_get_display(toplevel));
}

// What the user sees of the toplevel, drawn afresh.
GdkPixbuf* screenshotOf(GtkWidget* toplevel) {
    drawnAfresh(toplevel);
    return guitest::screenshotOf(toplevel);
}

// A theme may ease a control from one look to the next (a colour, a size) over a fraction of a
// second; what counts is the look it settles at, which it then takes at once.
void withoutAnimations() {
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
}

// How far a checked check box stands out from an unchecked one under the theme, as the theme
// draws a plain check button in a window of its own, on the background it draws its marks for.
double themesOwnStateContrast() {
    GtkWidget* window = gtk_offscreen_window_new();
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* checked = gtk_check_button_new_with_label("Heizoel EL");
    GtkWidget* unchecked = gtk_check_button_new_with_label("Erdgas");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(checked), TRUE);
    gtk_box_pack_start(GTK_BOX(column), checked, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), unchecked, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), column);
    gtk_widget_show_all(window);
    drawnAfresh(window);
    GdkPixbuf* drawn = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(window));
    const double contrast =
        guitest::differenceContrast(drawn, indicatorArea(checked), drawn, indicatorArea(unchecked));
    g_object_unref(drawn);
    gtk_widget_destroy(window);
    return contrast;
}

void collectLabels(GtkWidget* widget, gpointer labels) {
    if (GTK_IS_LABEL(widget) && gtk_widget_get_mapped(widget) != FALSE) {
        static_cast<std::vector<GtkWidget*>*>(labels)->push_back(widget);
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), collectLabels, labels);
    }
}

// The pointer out of the way: over a control it would draw that control highlighted.
void movePointerAway(GdkScreen* screen) {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_screen_get_display(screen));
    gdk_device_warp(gdk_seat_get_pointer(seat), screen, 0, 0);
}

// A theme as GTK names it: "NAME" or "NAME:VARIANT" (GTK_THEME's form, "Adwaita:dark").
struct ThemeName {
    std::string name;
    std::string variant;
};

ThemeName themeNamed(const std::string& written) {
    const std::size_t colon = written.rfind(':');
    if (colon == std::string::npos) {
        return {written, {}};
    }
    return {written.substr(0, colon), written.substr(colon + 1)};
}

std::string cssOf(GtkCssProvider* provider) {
    gchar* text = gtk_css_provider_to_string(provider);
    std::string css(text);
    g_free(text);
    return css;
}

// Whether GTK has the theme. GTK looks for a theme among its own (Adwaita, HighContrast,
// HighContrastInverse), then as themes/NAME/gtk-3.0/gtk.css in the user's data directory
// (XDG_DATA_HOME), in ~/.themes, in the system's data directories (XDG_DATA_DIRS) and under its
// own prefix (GTK_DATA_PREFIX); where it finds none it takes its own default theme in its place,
// without a word. So a theme is there exactly when what GTK loads for it is not that default.
bool themeIsInstalled(const ThemeName& theme) {
    if (theme.name == kDefaultTheme) {
        return true;
    }
    GtkCssProvider* loaded = gtk_css_provider_get_named(
        theme.name.c_str(), theme.variant.empty() ? nullptr : theme.variant.c_str());
    return cssOf(loaded) != cssOf(gtk_css_provider_get_named(kDefaultTheme, nullptr));
}

// The theme a test runs under, as CMakeLists.txt sets it: GTK_THEME names it (nothing for GTK's
// own default); KELMORA_TEST_THEME_PACKAGE names the package that installs it, where the test is
// skipped naming it; KELMORA_TEST_THEME_MISSING is set where no one installs it. Any other theme
// (GTK's own, the tests' own) must be there. Gives why the test cannot run, if it cannot.
std::optional<std::string> whyNotUnderTheTheme() {
    const std::string theme = guitest::environment("GTK_THEME");
    if (theme.empty()) {
        return std::nullopt;
    }
    const bool installed = themeIsInstalled(themeNamed(theme));
    const std::string package = guitest::environment("KELMORA_TEST_THEME_PACKAGE");
    if (!guitest::environment("KELMORA_TEST_THEME_MISSING").empty()) {
        EXPECT_FALSE(installed) << "the theme " << theme
                                << " is installed: the test needs one that is not";
    } else if (!installed && !package.empty()) {
        return "the theme " + theme + " is not installed: install " + package;
    } else {
        EXPECT_TRUE(installed) << "GTK does not find the theme " << theme;
    }
    return std::nullopt;
}

// The checks of the window under a condition, at a resolution of `dpi`.
class WindowChecks {
public:
    WindowChecks(int dpi, const Expected& expected) : dpi_(dpi), expected_(expected) {}

    // The window's layout settles once the window manager has framed it: until then the form can
    // only estimate the frame.
    bool laidOutAsExpected(GtkWidget* window);
    // Waits until the window is on the screen, laid out at its scale in its place.
    void waitForTheWindow(GtkWidget* window);
    // Everything: place, size and scale, a calculation, fonts, texts, check boxes, error dialog.
    void checkTheWindow(GtkWidget* window);

    bool checked() const { return checked_; }

private:
    double resolutionScale() const { return dpi_ / 96.0; }
    int scaled(int designPixels) const {
        return static_cast<int>(std::lround(designPixels * expected_.scale));
    }

    void checkTheWindowOnTheScreen(GtkWidget* window);
    void checkPlacesAndSizes(GtkWidget* window);
    void checkFontSizes(GtkWidget* window);
    void checkTexts(GtkWidget* window);
    void checkCheckedBoxStandsOut(GtkWidget* window);
    void checkErrorDialog(GtkWidget* window);

    int dpi_;
    Expected expected_;
    Lowest onTheForm_;
    Lowest onThemeFaces_;
    Lowest inTheDialog_;
    std::string checkedBox_ = "-";

    // The frame around the window and the window in it, as last seen.
    std::optional<guitest::Frame> frame_;
    guitest::WindowLayout seen_{};

    bool checked_ = false;
};

bool WindowChecks::laidOutAsExpected(GtkWidget* window) {
    frame_ = guitest::frameAround(window);
    if (!frame_) {
        return false;
    }
    GdkRectangle client{};
    gdk_window_get_origin(gtk_widget_get_window(window), &client.x, &client.y);
    const GdkRectangle size = allocationOf(gtk_bin_get_child(GTK_BIN(window)));
    seen_ = {size.width, size.height, client.x - frame_->left, client.y - frame_->top};
    return *frame_ == expected_.frame && seen_ == expected_.layout;
}

void WindowChecks::waitForTheWindow(GtkWidget* window) {
    ASSERT_TRUE(guitest::waitUntil([window] { return guitest::isViewable(window); }));
    ASSERT_TRUE(guitest::waitUntil([window] { return guitest::isUncoveredOnScreen(window); }))
        << "the window is not wholly on the screen";
    ASSERT_TRUE(guitest::waitUntil([this, window] { return laidOutAsExpected(window); }))
        << "the window is " << describe(seen_) << " in the frame "
        << (frame_ ? describe(*frame_) : std::string("that the window manager did not announce"))
        << ", not " << describe(expected_.layout) << " in the frame " << describe(expected_.frame);
}

// The whole window in the work area, title bar included. Where it fits there at the resolution's
// scale, it is at that scale and at its place; otherwise it is smaller and takes the whole width
// or the whole height of the work area.
void WindowChecks::checkTheWindowOnTheScreen(GtkWidget* window) {
    const guitest::Frame& extents = expected_.frame;
    GdkRectangle frame{};
    gdk_window_get_origin(gtk_widget_get_window(window), &frame.x, &frame.y);
    const GdkRectangle client = allocationOf(gtk_bin_get_child(GTK_BIN(window)));
    frame.x -= extents.left;
    frame.y -= extents.top;
    frame.width = client.width + extents.left + extents.right;
    frame.height = client.height + extents.top + extents.bottom;
    EXPECT_TRUE(contains(expected_.workArea, frame))
        << "frame " << describe(frame) << ", work area " << describe(expected_.workArea);

    const auto atResolution = [this](int designPixels) {
        return static_cast<int>(std::lround(designPixels * resolutionScale()));
    };
    const GdkRectangle designed{kForm1Designed.left, kForm1Designed.top,
                                atResolution(kForm1Designed.width) + extents.left + extents.right,
                                atResolution(kForm1Designed.height) + extents.top + extents.bottom};
    // The frame at the resolution's scale, anywhere in the work area.
    const bool fitsAtScale =
        designed.width <= expected_.workArea.width && designed.height <= expected_.workArea.height;
    const bool fitsInPlace = contains(expected_.workArea, designed);
    if (fitsInPlace) {
        EXPECT_EQ(describe(frame), describe(designed)) << "where the design fits, it stays";
    } else if (fitsAtScale) {
        EXPECT_EQ(frame.width, designed.width);
        EXPECT_EQ(frame.height, designed.height);
        EXPECT_TRUE(frame.x == kForm1Designed.left ||
                    frame.x + frame.width == expected_.workArea.x + expected_.workArea.width)
            << "moved left further than needed: frame " << describe(frame);
        EXPECT_TRUE(frame.y == kForm1Designed.top ||
                    frame.y + frame.height == expected_.workArea.y + expected_.workArea.height)
            << "moved up further than needed: frame " << describe(frame);
    } else {
        EXPECT_LT(expected_.scale, resolutionScale());
        EXPECT_TRUE(frame.width == expected_.workArea.width ||
                    frame.height == expected_.workArea.height)
            << "smaller than it need be: frame " << describe(frame);
    }
    char scale[16];
    std::snprintf(scale, sizeof scale, "%.4f", expected_.scale);
    const std::string said = std::string(fitsInPlace   ? "fits at its place"
                                         : fitsAtScale ? "fits, moved up and left"
                                                       : "does not fit") +
                             " at " + std::to_string(dpi_) + " dpi; scale " + scale + ", client " +
                             std::to_string(client.width) + "x" + std::to_string(client.height) +
                             ", frame at " + std::to_string(frame.x) + "," +
                             std::to_string(frame.y) + " in a work area of " +
                             describe(expected_.workArea);
    std::printf("window: %s\n", said.c_str());
    ::testing::Test::RecordProperty("window", said);
}

void WindowChecks::checkPlacesAndSizes(GtkWidget* window) {
    GdkRectangle frame{};
    gdk_window_get_origin(gtk_widget_get_window(window), &frame.x, &frame.y);
    EXPECT_EQ(frame.x - expected_.frame.left, expected_.layout.left);
    EXPECT_EQ(frame.y - expected_.frame.top, expected_.layout.top);
    const GdkRectangle client = allocationOf(gtk_bin_get_child(GTK_BIN(window)));
    EXPECT_EQ(client.width, expected_.layout.width);
    EXPECT_EQ(client.height, expected_.layout.height);

    for (const DesignControl& control : form1Design()) {
        SCOPED_TRACE(control.name);
        GtkWidget* widget = guitest::findWidget(window, control.name);
        const GdkRectangle place = allocationOf(widget);
        EXPECT_EQ(place.x, scaled(control.left));
        EXPECT_EQ(place.y, scaled(control.top));
        EXPECT_TRUE(contains(client, place)) << describe(place);
        // What the control asks of its container at the least, which a GtkFixed gives it.
        GtkRequisition needs{};
        gtk_widget_get_preferred_size(widget, &needs, nullptr);
        switch (control.kind) {
            case Kind::TextLabel:
                EXPECT_EQ(place.width, needs.width) << "sized to its text";
                EXPECT_EQ(place.height, needs.height) << "sized to its text";
                break;
            case Kind::FixedLabel:
            case Kind::Entry:
                EXPECT_EQ(place.width, scaled(control.width));
                EXPECT_EQ(place.height, scaled(control.height));
                break;
            case Kind::CheckBox: {
                // Its indicator grows with the window, from the theme's size.
                EXPECT_EQ(guitest::indicatorSizeOf(widget),
                          scaled(forms::themeIndicatorSize(gtk_widget_get_screen(widget))));
                [[fallthrough]];
            }
            case Kind::Button:
                // The design's size is the least; the theme and the caption may need more.
                EXPECT_GE(place.width, scaled(control.width));
                EXPECT_GE(place.height, scaled(control.height));
                EXPECT_EQ(place.width, std::max(needs.width, scaled(control.width)));
                break;
        }
    }
}

// A style gives a font in points at the desktop's resolution, whatever its size was written in,
// and the font's size in pixels as the CSS property font-size. A size in pixels is scaled to a
// whole pixel; a size in points follows the resolution by itself and is made smaller only where
// the window is.
void WindowChecks::checkFontSizes(GtkWidget* window) {
    struct FontSize {
        const char* control;
        int size;
        bool inPixels;
    };
    // One control of each font: T, F, N, NB, M, S, H.
    for (const FontSize& font :
         {FontSize{"Label1", 26, false}, FontSize{"Label2", 27, true}, FontSize{"Edit1", 16, true},
          FontSize{"Button1", 16, true}, FontSize{"Label5", 24, true}, FontSize{"Label8", 24, true},
          FontSize{"Label10", 20, false}}) {
        SCOPED_TRACE(font.control);
        GtkStyleContext* style = gtk_widget_get_style_context(
            guitest::textWidgetOf(guitest::findWidget(window, font.control)));
        double pixels = 0.0;
        PangoFontDescription* description = nullptr;
        gtk_style_context_get(style, gtk_style_context_get_state(style), "font-size", &pixels,
                              GTK_STYLE_PROPERTY_FONT, &description, nullptr);
        if (font.inPixels) {
            EXPECT_EQ(pixels, static_cast<double>(scaled(font.size)));
        } else {
            const double pointScale = expected_.scale / resolutionScale();
            EXPECT_EQ(pango_font_description_get_size(description),
                      static_cast<int>(std::lround(font.size * PANGO_SCALE * pointScale)));
        }
        pango_font_description_free(description);
    }
}

void WindowChecks::checkTexts(GtkWidget* window) {
    const std::vector<DrawnText> texts = drawnTexts(window);
    ASSERT_EQ(texts.size(), form1Design().size() - 8U)
        << "all but CO and CO2 and the three result rows not calculated show a text";
    const GdkRectangle client = allocationOf(gtk_bin_get_child(GTK_BIN(window)));
    GdkPixbuf* screenshot = screenshotOf(window);
    ASSERT_NE(screenshot, nullptr);

    for (const DrawnText& text : texts) {
        SCOPED_TRACE(text.control);
        // Wholly inside the widget that draws it, its control and the window.
        const GdkRectangle drawnIn = allocationOf(text.widget);
        EXPECT_TRUE(contains(drawnIn, text.box))
            << describe(text.box) << " outside " << describe(drawnIn);
        EXPECT_TRUE(
            contains(allocationOf(guitest::findWidget(window, text.control.c_str())), text.box));
        EXPECT_TRUE(contains(client, text.box));
        for (const DrawnText& other : texts) {
            if (&other != &text) {
                EXPECT_FALSE(gdk_rectangle_intersect(&text.ink, &other.ink, nullptr))
                    << "overlaps the text of " << other.control;
            }
        }
        // Entries and buttons are drawn on a face that the theme paints.
        const bool onThemeFace = GTK_IS_ENTRY(text.widget) || text.control.rfind("Button", 0) == 0;
        (onThemeFace ? onThemeFaces_ : onTheForm_)
            .note(contrastOf(screenshot, text.ink, drawnIn), text.control);
    }
    g_object_unref(screenshot);
}

// Which fuel is checked must be plain to see: the checked box against an unchecked one, where
// the theme draws their indicators, stands out as much as a state must, or at least as much as
// the theme makes a plain check button's stand out in its own windows.
void WindowChecks::checkCheckedBoxStandsOut(GtkWidget* window) {
    GtkWidget* checked = guitest::findWidget(window, "CheckBox1");
    GtkWidget* unchecked = guitest::findWidget(window, "CheckBox2");
    ASSERT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(checked)));
    ASSERT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(unchecked)));
    const GdkRectangle checkedArea = indicatorArea(checked);
    const GdkRectangle uncheckedArea = indicatorArea(unchecked);
    // Drawn alike but for their state.
    ASSERT_EQ(checkedArea.width, uncheckedArea.width);
    ASSERT_EQ(checkedArea.height, uncheckedArea.height);
    GdkPixbuf* screenshot = screenshotOf(window);
    ASSERT_NE(screenshot, nullptr);
    const double contrast =
        guitest::differenceContrast(screenshot, checkedArea, screenshot, uncheckedArea);
    g_object_unref(screenshot);
    const double themesOwn = themesOwnStateContrast();
    EXPECT_GE(contrast, std::min(kLeastStateContrast, themesOwn))
        << "checked against unchecked " << ratioText(contrast) << ", a plain check button "
        << ratioText(themesOwn);
    checkedBox_ = ratioText(contrast) + " (a plain check button " + ratioText(themesOwn) + ")";
}

// The error dialog is the toolkit's own, themed through and through; its texts must be readable
// all the same.
void WindowChecks::checkErrorDialog(GtkWidget* window) {
    auto readTexts = [this](GtkWidget* dialog) {
        guitest::drawPending();
        std::vector<GtkWidget*> labels;
        collectLabels(dialog, &labels);
        GdkPixbuf* screenshot = screenshotOf(dialog);
        for (GtkWidget* label : labels) {
            // A label may sit in a window of its own (a scrolled viewport): all in the dialog's
            // coordinates.
            GdkRectangle drawnIn = allocationOf(label);
            gint x = 0;
            gint y = 0;
            gtk_label_get_layout_offsets(GTK_LABEL(label), &x, &y);
            x -= drawnIn.x;
            y -= drawnIn.y;
            gtk_widget_translate_coordinates(label, dialog, 0, 0, &drawnIn.x, &drawnIn.y);
            PangoRectangle ink{};
            pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(label)), &ink, nullptr);
            const GdkRectangle drawn{drawnIn.x + x + ink.x, drawnIn.y + y + ink.y, ink.width,
                                     ink.height};
            const std::string text = gtk_label_get_text(GTK_LABEL(label));
            if (!text.empty()) {
                inTheDialog_.note(contrastOf(screenshot, drawn, drawnIn),
                                  std::string("\"").append(text, 0, text.find('\n')).append("\""));
            }
        }
        g_object_unref(screenshot);
    };
    GtkEntry* edit1 = GTK_ENTRY(guitest::findWidget(window, "Edit1"));
    gtk_entry_set_text(edit1, "abc");
    const guitest::SeenDialog dialog = guitest::answerErrorDialog(
        [window] { gtk_button_clicked(GTK_BUTTON(guitest::findWidget(window, "Button1"))); },
        guitest::DialogAnswer::RespondOk, readTexts);
    gtk_entry_set_text(edit1, "");
    EXPECT_TRUE(dialog.shown) << "no error dialog for \"abc\"";
}

void WindowChecks::checkTheWindow(GtkWidget* window) {
    checked_ = true;
    ASSERT_NE(window, nullptr) << "the window did not open";
    waitForTheWindow(window);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    checkTheWindowOnTheScreen(window);

    auto entry = [window](const char* name) {
        return GTK_ENTRY(guitest::findWidget(window, name));
    };
    auto label = [window](const char* name) {
        return std::string(gtk_label_get_text(GTK_LABEL(guitest::findWidget(window, name))));
    };
    gtk_entry_set_text(entry("Edit3"), "3");
    gtk_entry_set_text(entry("Edit4"), "180");
    gtk_entry_set_text(entry("Edit5"), "20");
    // Clicked through the X server: "Berechnen" must be on the screen where the pointer can reach
    // it. A window manager may hold the click back until it has given the window the focus.
    guitest::sendClick(guitest::findWidget(window, "Button1"));
    guitest::waitUntil([&label] { return !label("Label13").empty(); });
    EXPECT_EQ(label("Label13"), "7.18%");
    EXPECT_EQ(label("Label16"), "92.82%");
    movePointerAway(gtk_widget_get_screen(window));
    guitest::drawPending();

    checkPlacesAndSizes(window);
    checkFontSizes(window);
    checkTexts(window);
    checkCheckedBoxStandsOut(window);
    checkErrorDialog(window);
    const std::string lowest = "on the form " + onTheForm_.said() + ", on theme faces " +
                               onThemeFaces_.said() + ", in the error dialog " +
                               inTheDialog_.said();
    std::printf("lowest contrast: %s\n", lowest.c_str());
    ::testing::Test::RecordProperty("lowest_contrast", lowest);
    std::printf("checked box against unchecked: %s\n", checkedBox_.c_str());
    ::testing::Test::RecordProperty("checked_box_contrast", checkedBox_);
}

// Ends the program as a user does, with "Beenden", once the checks are done; without the button,
// ends the event loop.
void quitForm1() {
    GtkWidget* window = guitest::findToplevel("Form1");
    GtkWidget* quit = window == nullptr ? nullptr : guitest::findWidget(window, "Button2");
    if (quit != nullptr) {
        gtk_button_clicked(GTK_BUTTON(quit));
    } else {
        gtk_main_quit();
    }
}

class WindowUnder : public ::testing::TestWithParam<int> {};

TEST_P(WindowUnder, OpensAtScaleWithEveryTextWholeApartAndReadableAndCalculates) {
    const auto app = guitest::makeApplication(GetParam());
    withoutAnimations();
    if (const std::optional<std::string> why = whyNotUnderTheTheme()) {
        GTEST_SKIP() << *why;
    }
    std::string whyNot;
    const std::optional<Expected> expected = expectedAt(GetParam(), whyNot);
    if (!expected) {
        GTEST_SKIP() << whyNot;
    }
    movePointerAway(gdk_screen_get_default());
    WindowChecks checks(GetParam(), *expected);
    g_idle_add(
        [](gpointer data) {
            static_cast<WindowChecks*>(data)->checkTheWindow(guitest::findToplevel("Form1"));
            quitForm1();
            return G_SOURCE_REMOVE;
        },
        &checks);
    EXPECT_EQ(guitest::runForm1(*app, stderr), 0);
    EXPECT_TRUE(checks.checked()) << "the event loop never ran";
}

INSTANTIATE_TEST_SUITE_P(Dpi, WindowUnder, ::testing::Values(96, 120, 144, 192),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

// A theme that the desktop switches to while the window is open, as XSETTINGS' Net/ThemeName
// sets GtkSettings' gtk-theme-name, from GTK's own; the package that installs it (none: the
// tests' own, or GTK's), or that no one does.
struct ThemeSwitch {
    const char* theme;
    const char* package;
    bool missing;
    int dpi;
};

// Names the case in the tests' names, the same at every run.
void PrintTo(const ThemeSwitch& to, std::ostream* out) {
    *out << to.theme << " at " << to.dpi << " dpi";
}

class WindowUnderSwitchedTheme : public ::testing::TestWithParam<ThemeSwitch> {
public:
    // Runs inside the program's own event loop, once it has shown the window.
    void switchThemeThenCheck();

protected:
    std::optional<WindowChecks> checks_;
    bool switched_ = false;
};

// A face that the theme paints: what shows that a theme has changed.
GdkPixbuf* buttonFaceOf(GtkWidget* window) {
    GdkPixbuf* screenshot = screenshotOf(window);
    const GdkRectangle face = allocationOf(guitest::findWidget(window, "Button2"));
    GdkPixbuf* copy = gdk_pixbuf_new_subpixbuf(screenshot, face.x, face.y, face.width, face.height);
    GdkPixbuf* owned = gdk_pixbuf_copy(copy);
    g_object_unref(copy);
    g_object_unref(screenshot);
    return owned;
}

void WindowUnderSwitchedTheme::switchThemeThenCheck() {
    const ThemeSwitch& to = GetParam();
    GtkWidget* window = guitest::findToplevel("Form1");
    ASSERT_NE(window, nullptr) << "the window did not open";
    checks_->waitForTheWindow(window);
    if (HasFatalFailure()) {
        return;
    }
    GdkPixbuf* before = buttonFaceOf(window);
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", to.theme, nullptr);
    switched_ = true;
    drawnAfresh(window);
    GdkPixbuf* after = buttonFaceOf(window);
    const GdkRectangle beforeArea{0, 0, gdk_pixbuf_get_width(before),
                                  gdk_pixbuf_get_height(before)};
    const GdkRectangle afterArea{0, 0, gdk_pixbuf_get_width(after), gdk_pixbuf_get_height(after)};
    const bool redrawn = beforeArea.width != afterArea.width ||
                         beforeArea.height != afterArea.height ||
                         guitest::differenceContrast(before, beforeArea, after, afterArea) > 1.0;
    g_object_unref(before);
    g_object_unref(after);
    if (to.missing) {
        // GTK keeps to its own theme in the place of one that is not there.
        EXPECT_FALSE(redrawn) << "\"Beenden\" looks otherwise under the missing " << to.theme;
    } else {
        EXPECT_TRUE(redrawn) << "\"Beenden\" looks as before the switch to " << to.theme;
    }
    checks_->checkTheWindow(window);
}

TEST_P(WindowUnderSwitchedTheme, FollowsWithEveryTextWholeApartAndReadableAndCalculates) {
    const ThemeSwitch& to = GetParam();
    ASSERT_TRUE(guitest::environment("GTK_THEME").empty())
        << "GTK_THEME outranks the desktop's theme: the test needs it unset";
    const auto app = guitest::makeApplication(to.dpi);
    withoutAnimations();
    GtkSettings* settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-theme-name", kDefaultTheme, nullptr);
    const bool installed = themeIsInstalled(themeNamed(to.theme));
    if (to.missing) {
        ASSERT_FALSE(installed) << "the theme " << to.theme
                                << " is installed: the test needs one that is not";
    } else if (!installed && to.package != nullptr) {
        GTEST_SKIP() << "the theme " << to.theme << " is not installed: install " << to.package;
    } else {
        ASSERT_TRUE(installed) << "GTK does not find the theme " << to.theme;
    }
    std::string whyNot;
    const std::optional<Expected> expected = expectedAt(to.dpi, whyNot);
    if (!expected) {
        GTEST_SKIP() << whyNot;
    }
    movePointerAway(gdk_screen_get_default());
    checks_.emplace(to.dpi, *expected);
    g_idle_add(
        [](gpointer test) {
            static_cast<WindowUnderSwitchedTheme*>(test)->switchThemeThenCheck();
            quitForm1();
            return G_SOURCE_REMOVE;
        },
        this);
    EXPECT_EQ(guitest::runForm1(*app, stderr), 0);
    EXPECT_TRUE(switched_) << "the theme was never switched";
    g_object_set(settings, "gtk-theme-name", kDefaultTheme, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Switch, WindowUnderSwitchedTheme,
    ::testing::Values(ThemeSwitch{"Adwaita-dark", "gnome-themes-extra", false, 96},
                      ThemeSwitch{"HighContrastInverse", nullptr, false, 96},
                      ThemeSwitch{"EveryWidgetDark", nullptr, false, 96},
                      ThemeSwitch{"NoSuchTheme", nullptr, true, 96},
                      ThemeSwitch{"Materia-dark", "materia-gtk-theme", false, 144},
                      ThemeSwitch{"HighContrastInverse", nullptr, false, 144}),
    [](const auto& info) {
        std::string name = info.param.theme;
        std::replace(name.begin(), name.end(), '-', '_');
        return name + "_" + std::to_string(info.param.dpi) + "dpi";
    });

}  // namespace
