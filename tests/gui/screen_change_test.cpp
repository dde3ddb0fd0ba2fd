// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 and its error dialog while the screen changes under them, on an X server whose screen
// changes its size as a laptop's does when it is undocked (RandR, through xrandr) and a settings
// daemon that changes the desktop's resolution (xsettingsd): run by on_private_display.sh
// --resizable --xsettings 96 on a 1920x1080 screen at 96 dpi, under openbox or no window manager.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/application.hpp"
#include "forms/error_dialog.hpp"
#include "tests/gui/support/dialog_text.hpp"
#include "tests/gui/support/environment.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/window_layout.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

// Runs a program as a user at the desktop would, and waits until it ends.
bool run(const std::vector<std::string>& command) {
    std::vector<gchar*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) {
        argv.push_back(const_cast<gchar*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    gint status = -1;
    const gboolean ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                      nullptr, nullptr, nullptr, &status, nullptr);
    return ran != FALSE && status == 0;
}

// The layout expected of the window in a frame: openbox's own ("1,1,20,1", the title bar of its
// theme at 96 dpi), none ("0,0,0,0"), or any frame ("any") where the window keeps its place
// whatever its frame.
struct InFrame {
    const char* frame;
    const char* layout;
};

// The entry of `expected` for the frame, and why there is none if there is none.
std::optional<guitest::WindowLayout> layoutInFrame(const std::vector<InFrame>& expected,
                                                   const guitest::Frame& frame,
                                                   std::string& whyNone) {
    for (const InFrame& entry : expected) {
        if (std::string(entry.frame) == "any" || guitest::frameNamed(entry.frame) == frame) {
            const std::optional<guitest::WindowLayout> layout = guitest::layoutNamed(entry.layout);
            whyNone = layout ? "" : std::string("the layout \"") + entry.layout + "\" is no layout";
            return layout;
        }
    }
    whyNone = "no layout for the frame " + guitest::describe(frame) + " that the window has";
    return std::nullopt;
}

// The screen's size as the X server last told it (RandR).
GdkRectangle screenSize() {
    const Screen* screen = gdk_x11_screen_get_xscreen(gdk_screen_get_default());
    return {0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
}

class ScreenChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(guitest::environment("KELMORA_TEST_OUTPUT").empty())
            << "run by on_private_display.sh --resizable";
        // The desktop's resolution is the settings daemon's, not set by the test.
        app_ = std::make_unique<forms::Application>(guitest::testArgc(), guitest::testArgv());
        resizeScreen(1920, 1080);
        form_ = &guitest::createForm1(*app_);
        ASSERT_TRUE(guitest::showAndWait(*form_));
        window_ = GTK_WIDGET(form_->window());
    }

    void TearDown() override {
        app_.reset();
        guitest::processEvents();
        resizeScreen(1920, 1080);
    }

    // The screen takes the size, as RandR gives it to a laptop undocked or docked again.
    static void resizeScreen(int width, int height) {
        const std::string mode = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_TRUE(run(
            {"xrandr", "--output", guitest::environment("KELMORA_TEST_OUTPUT"), "--mode", mode}))
            << "xrandr cannot set " << mode;
        ASSERT_TRUE(guitest::waitUntil([width, height] {
            return screenSize().width == width && screenSize().height == height;
        })) << "the screen did not become "
            << mode;
    }

    // The window's frame on the screen, as the X server has it.
    bool frameOnScreen(GdkRectangle& onScreen) const {
        const std::optional<guitest::Frame> frame = guitest::frameAround(window_);
        if (!frame) {
            return false;
        }
        gdk_window_get_origin(gtk_widget_get_window(window_), &onScreen.x, &onScreen.y);
        GtkAllocation client{};
        gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window_)), &client);
        onScreen = {onScreen.x - frame->left, onScreen.y - frame->top,
                    client.width + frame->left + frame->right,
                    client.height + frame->top + frame->bottom};
        return true;
    }

    // The user moves the window, through the window manager where one runs.
    void userMoves(int left, int top) {
        // A user moves a window once it has shown, not while the window manager still frames it
        // and tells the program so.
        guitest::waitUntil([] { return false; }, std::chrono::milliseconds(300));
        const std::string window = std::to_string(GDK_WINDOW_XID(gtk_widget_get_window(window_)));
        const std::string x = std::to_string(left);
        const std::string y = std::to_string(top);
        ASSERT_TRUE(guitest::windowManagerRuns()
                        ? run({"wmctrl", "-i", "-r", window, "-e", "0," + x + "," + y + ",-1,-1"})
                        : run({"xdotool", "windowmove", window, x, y}));
        GdkRectangle onScreen{};
        ASSERT_TRUE(guitest::waitUntil([&] {
            return frameOnScreen(onScreen) && onScreen.x == left && onScreen.y == top;
        })) << "the window did not move to "
            << left << "," << top << ": " << guitest::describe(onScreen);
        // The server has the window there before the window manager tells the program so (a
        // ConfigureNotify of its own): the program learns the user's place from that, and a user
        // takes a moment before the next thing.
        const std::optional<guitest::Frame> frame = guitest::frameAround(window_);
        ASSERT_TRUE(frame);
        ASSERT_TRUE(guitest::waitUntil([&] {
            int x = 0;
            int y = 0;
            gdk_window_get_position(gtk_widget_get_window(window_), &x, &y);
            return x == left + frame->left && y == top + frame->top;
        })) << "the program was not told that the window moved to "
            << left << "," << top;
    }

    // The whole frame on the screen, the window laid out as `expected` has it for its frame; and a
    // click on "Berechnen" calculates.
    void expectOnTheScreen(const std::vector<InFrame>& expected, const std::string& what) {
        const int screenWidth = screenSize().width;
        const int screenHeight = screenSize().height;
        GdkRectangle onScreen{};
        GdkRectangle wanted{};
        std::string whyNone;
        const bool laidOut = guitest::waitUntil([&] {
            const std::optional<guitest::Frame> frame = guitest::frameAround(window_);
            if (!frame || !frameOnScreen(onScreen)) {
                return false;
            }
            const std::optional<guitest::WindowLayout> layout =
                layoutInFrame(expected, *frame, whyNone);
            if (!layout) {
                return false;
            }
            wanted = {layout->left, layout->top, layout->width + frame->left + frame->right,
                      layout->height + frame->top + frame->bottom};
            return guitest::describe(onScreen) == guitest::describe(wanted);
        });
        EXPECT_TRUE(laidOut) << what << ": the frame is " << guitest::describe(onScreen) << ", not "
                             << guitest::describe(wanted) << " " << whyNone;
        EXPECT_TRUE(onScreen.x >= 0 && onScreen.y >= 0 &&
                    onScreen.x + onScreen.width <= screenWidth &&
                    onScreen.y + onScreen.height <= screenHeight)
            << what << ": the frame " << guitest::describe(onScreen) << " is not wholly on the "
            << screenWidth << "x" << screenHeight << " screen";
        expectCalculates(what);
        std::printf("%s: %dx%d screen, frame %s\n", what.c_str(), screenWidth, screenHeight,
                    guitest::describe(onScreen).c_str());
        saveScreenshot(what);
    }

    void expectCalculates(const std::string& what) {
        // A window manager shows its frame a moment after the client is mapped.
        GtkWidget* window = window_;
        EXPECT_TRUE(guitest::waitUntil([window] { return guitest::isUncoveredOnScreen(window); }))
            << what << ": the window is not shown whole";
        setText("Edit3", "3");
        setText("Edit4", "180");
        setText("Edit5", "20");
        GtkLabel* result = form_->label("Label13");
        gtk_label_set_text(result, "");
        guitest::sendClick(form_->control("Button1"));
        guitest::waitUntil([result] { return *gtk_label_get_text(result) != '\0'; });
        EXPECT_STREQ(gtk_label_get_text(result), "7.18%") << what << ": \"Berechnen\" clicked";
    }

    void setText(const char* edit, const char* text) {
        gtk_entry_set_text(form_->edit(edit), text);
    }

    // The whole screen as a PNG in KELMORA_TEST_SCREENSHOTS, where that names a folder, for a
    // person to look at.
    static void saveScreenshot(const std::string& what) {
        const std::string folder = guitest::environment("KELMORA_TEST_SCREENSHOTS");
        if (folder.empty()) {
            return;
        }
        GdkWindow* root = gdk_get_default_root_window();
        GdkPixbuf* pixbuf = guitest::drawnPixels(
            root, {0, 0, gdk_window_get_width(root), gdk_window_get_height(root)});
        std::string name = what;
        std::replace(name.begin(), name.end(), ' ', '_');
        const std::string file =
            folder + "/" + (guitest::windowManagerRuns() ? "openbox_" : "none_") + name + ".png";
        gdk_pixbuf_save(pixbuf, file.c_str(), "png", nullptr, nullptr);
        g_object_unref(pixbuf);
    }

    std::unique_ptr<forms::Application> app_;
    window::TForm1* form_ = nullptr;
    GtkWidget* window_ = nullptr;
};

// Where the window keeps its place at 96 dpi whatever its frame.
const std::vector<InFrame> kDesigned{{"any", "designed"}};
const std::vector<InFrame> kMovedRight{{"any", "+900+300"}};

TEST_F(ScreenChange, ShrunkTo1024x768TheWindowMovesOnTheScreenAndGrownBackIsAsDesigned) {
    expectOnTheScreen(kDesigned, "as designed");
    resizeScreen(1024, 768);
    expectOnTheScreen({{"1,1,20,1", "+43+143"}, {"0,0,0,0", "+45+143"}}, "shrunk to 1024x768");
    resizeScreen(1920, 1080);
    expectOnTheScreen(kDesigned, "grown back to 1920x1080");
}

TEST_F(ScreenChange, MovedRightThenShrunkTo1360x768ItMovesOnlyAsFarAsNeededAndGoesBack) {
    userMoves(900, 300);
    expectOnTheScreen(kMovedRight, "moved right");
    resizeScreen(1360, 768);
    expectOnTheScreen({{"1,1,20,1", "+379+177"}, {"0,0,0,0", "+381+198"}},
                      "moved right, shrunk to 1360x768");
    resizeScreen(1920, 1080);
    expectOnTheScreen(kMovedRight, "moved right, grown back to 1920x1080");
}

// Too small for the window as designed: it is scaled down to take the screen's width, and back
// on the large screen it is as designed again.
TEST_F(ScreenChange, ShrunkBelowTheWindowItIsScaledDownAndGrownBackIsAsDesigned) {
    resizeScreen(800, 600);
    expectOnTheScreen({{"1,1,20,1", "798x465+0+114"}, {"0,0,0,0", "800x466+0+134"}},
                      "shrunk to 800x600");
    resizeScreen(1920, 1080);
    expectOnTheScreen(kDesigned, "grown back from 800x600");
}

// The desktop's resolution as the settings daemon changes it, as a desktop's "large text" switch
// does (set_desktop_resolution.sh).
void changeDesktopResolution(int dotsPerInch) {
    ASSERT_TRUE(run({KELMORA_SET_DESKTOP_RESOLUTION, std::to_string(dotsPerInch)}))
        << "the settings daemon was not told of " << dotsPerInch << " dpi";
    GtkSettings* settings = gtk_settings_get_default();
    ASSERT_TRUE(guitest::waitUntil([settings, dotsPerInch] {
        gint dpi = 0;
        g_object_get(settings, "gtk-xft-dpi", &dpi, nullptr);
        return dpi == dotsPerInch * 1024;
    })) << "the desktop's resolution did not become "
        << dotsPerInch << " dpi";
}

// Open while the resolution changes from 96 to 144 dpi, the dialog lays itself out again as if it
// had opened at 144 dpi: the message in its four designed lines, all whole, no scrolled pane.
TEST_F(ScreenChange, ErrorDialogLaysItselfOutAgainWhenTheResolutionChanges) {
    expectOnTheScreen(kDesigned, "before the error");
    setText("Edit1", "abc");
    setText("Edit3", "3");
    setText("Edit4", "180");
    setText("Edit5", "20");
    guitest::ShownText at96;
    guitest::ShownText at144;
    int plainAt96 = 0;
    int plainAt144 = 0;
    const std::string text = forms::errorDialogText("\"abc\" is an invalid float");
    const guitest::SeenDialog seen = guitest::answerErrorDialog(
        [this] { guitest::sendClick(form_->control("Button1")); }, guitest::DialogAnswer::ClickOk,
        [&](GtkWidget* dialog) {
            at96 = guitest::shownText(dialog);
            plainAt96 = guitest::plainMessageDialogWidth(text);
            changeDesktopResolution(144);
            plainAt144 = guitest::plainMessageDialogWidth(text);
            const int widthAt96 = at96.dialogWidth;
            guitest::waitUntil([dialog, widthAt96] {
                GtkAllocation allocation{};
                gtk_widget_get_allocation(dialog, &allocation);
                return allocation.width != widthAt96 && guitest::isViewable(dialog);
            });
            guitest::drawPending();
            at144 = guitest::shownText(dialog);
            saveScreenshot("error dialog after 96 to 144 dpi");
        });
    changeDesktopResolution(96);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(at96.lines, 4);
    EXPECT_EQ(at96.wholeLines, 4);
    EXPECT_EQ(at144.lines, 4);
    EXPECT_EQ(at144.wholeLines, 4);
    EXPECT_FALSE(at144.scrolls);
    // Grown as a plain message dialog grows, within 3 % (error_dialog_test.cpp says why).
    const double grown = static_cast<double>(at144.dialogWidth) / at96.dialogWidth;
    const double plainGrown = static_cast<double>(plainAt144) / plainAt96;
    EXPECT_NEAR(grown, plainGrown, plainGrown * 0.03)
        << "from " << at96.dialogWidth << " to " << at144.dialogWidth
        << " pixels where a plain message dialog grows from " << plainAt96 << " to " << plainAt144;
    std::printf("the dialog from %d to %d pixels wide, a plain message dialog from %d to %d\n",
                at96.dialogWidth, at144.dialogWidth, plainAt96, plainAt144);
}

}  // namespace
