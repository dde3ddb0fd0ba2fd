// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 and its error dialog while the screen changes under them, on an X server whose screen
// changes its size as a laptop's does when it is undocked (RandR, through xrandr) and a settings
// daemon that changes the desktop's resolution (xsettingsd): run by on_private_display.sh
// --resizable --xsettings 96 on a 1920x1080 screen at 96 dpi, under openbox or no window manager.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forms/application.hpp"
#include "forms/error_dialog.hpp"
#include "tests/gui/support/dialog_text.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

constexpr int kClientWidth = 979;  // the design's, at 96 dpi
constexpr int kClientHeight = 570;
constexpr int kDesignLeft = 150;
constexpr int kDesignTop = 143;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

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

bool managed() {
    return !guitest::rootLongsProperty("_NET_SUPPORTING_WM_CHECK").empty();
}

// The screen's size as the X server last told it (RandR).
GdkRectangle screenSize() {
    const Screen* screen = gdk_x11_screen_get_xscreen(gdk_screen_get_default());
    return {0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
}

class ScreenChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(environment("KELMORA_TEST_OUTPUT").empty())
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
        ASSERT_TRUE(run({"xrandr", "--output", environment("KELMORA_TEST_OUTPUT"), "--mode", mode}))
            << "xrandr cannot set " << mode;
        ASSERT_TRUE(guitest::waitUntil([width, height] {
            return screenSize().width == width && screenSize().height == height;
        })) << "the screen did not become "
            << mode;
    }

    // The frame around the window, none without a window manager; false while the window manager
    // has not told it.
    bool frame(int& left, int& right, int& top, int& bottom) const {
        left = right = top = bottom = 0;
        if (!managed()) {
            return true;
        }
        const std::vector<long> extents = guitest::longsProperty(window_, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4) {
            return false;
        }
        left = static_cast<int>(extents[0]);
        right = static_cast<int>(extents[1]);
        top = static_cast<int>(extents[2]);
        bottom = static_cast<int>(extents[3]);
        return true;
    }

    // The window's frame on the screen, as the X server has it.
    bool frameOnScreen(GdkRectangle& onScreen) const {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        if (!frame(left, right, top, bottom)) {
            return false;
        }
        gdk_window_get_origin(gtk_widget_get_window(window_), &onScreen.x, &onScreen.y);
        GtkAllocation client{};
        gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window_)), &client);
        onScreen = {onScreen.x - left, onScreen.y - top, client.width + left + right,
                    client.height + top + bottom};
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
        ASSERT_TRUE(managed()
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
        int frameLeft = 0;
        int frameRight = 0;
        int frameTop = 0;
        int frameBottom = 0;
        ASSERT_TRUE(frame(frameLeft, frameRight, frameTop, frameBottom));
        ASSERT_TRUE(guitest::waitUntil([&] {
            int x = 0;
            int y = 0;
            gdk_window_get_position(gtk_widget_get_window(window_), &x, &y);
            return x == left + frameLeft && y == top + frameTop;
        })) << "the program was not told that the window moved to "
            << left << "," << top;
    }

    // The whole frame on the screen, the client the design's size grown by `scale`, the frame's
    // corner at the user's place or, where the frame does not fit there, moved up and left as far
    // as needed; and a click on "Berechnen" calculates.
    void expectOnTheScreen(double scale, int userLeft, int userTop, const std::string& what) {
        const int screenWidth = screenSize().width;
        const int screenHeight = screenSize().height;
        const int width = static_cast<int>(std::lround(kClientWidth * scale));
        const int height = static_cast<int>(std::lround(kClientHeight * scale));
        GdkRectangle onScreen{};
        GdkRectangle expected{};
        const bool laidOut = guitest::waitUntil([&] {
            int left = 0;
            int right = 0;
            int top = 0;
            int bottom = 0;
            if (!frame(left, right, top, bottom) || !frameOnScreen(onScreen)) {
                return false;
            }
            expected.width = width + left + right;
            expected.height = height + top + bottom;
            expected.x = std::max(0, std::min(userLeft, screenWidth - expected.width));
            expected.y = std::max(0, std::min(userTop, screenHeight - expected.height));
            return guitest::describe(onScreen) == guitest::describe(expected);
        });
        EXPECT_TRUE(laidOut) << what << ": the frame is " << guitest::describe(onScreen) << ", not "
                             << guitest::describe(expected);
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
        const std::string folder = environment("KELMORA_TEST_SCREENSHOTS");
        if (folder.empty()) {
            return;
        }
        GdkWindow* root = gdk_get_default_root_window();
        GdkPixbuf* pixbuf = guitest::drawnPixels(
            root, {0, 0, gdk_window_get_width(root), gdk_window_get_height(root)});
        std::string name = what;
        std::replace(name.begin(), name.end(), ' ', '_');
        const std::string file = folder + "/" + (managed() ? "openbox_" : "none_") + name + ".png";
        gdk_pixbuf_save(pixbuf, file.c_str(), "png", nullptr, nullptr);
        g_object_unref(pixbuf);
    }

    std::unique_ptr<forms::Application> app_;
    window::TForm1* form_ = nullptr;
    GtkWidget* window_ = nullptr;
};

TEST_F(ScreenChange, ShrunkTo1024x768TheWindowMovesOnTheScreenAndGrownBackIsAsDesigned) {
    expectOnTheScreen(1.0, kDesignLeft, kDesignTop, "as designed");
    resizeScreen(1024, 768);
    expectOnTheScreen(1.0, kDesignLeft, kDesignTop, "shrunk to 1024x768");
    resizeScreen(1920, 1080);
    expectOnTheScreen(1.0, kDesignLeft, kDesignTop, "grown back to 1920x1080");
}

TEST_F(ScreenChange, MovedRightThenShrunkTo1360x768ItMovesOnlyAsFarAsNeededAndGoesBack) {
    userMoves(900, 300);
    expectOnTheScreen(1.0, 900, 300, "moved right");
    resizeScreen(1360, 768);
    expectOnTheScreen(1.0, 900, 300, "moved right, shrunk to 1360x768");
    resizeScreen(1920, 1080);
    expectOnTheScreen(1.0, 900, 300, "moved right, grown back to 1920x1080");
}

// Too small for the window as designed: it is scaled down to take the screen's width, and back
// on the large screen it is as designed again.
TEST_F(ScreenChange, ShrunkBelowTheWindowItIsScaledDownAndGrownBackIsAsDesigned) {
    resizeScreen(800, 600);
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    ASSERT_TRUE(guitest::waitUntil([&] { return frame(left, right, top, bottom); }));
    expectOnTheScreen(static_cast<double>(800 - left - right) / kClientWidth, kDesignLeft,
                      kDesignTop, "shrunk to 800x600");
    resizeScreen(1920, 1080);
    expectOnTheScreen(1.0, kDesignLeft, kDesignTop, "grown back from 800x600");
}

// The desktop's resolution as the settings daemon changes it: its settings file rewritten and
// the daemon told to read it again, as a desktop's "large text" switch does.
void changeDesktopResolution(int dotsPerInch) {
    const std::string file = environment("KELMORA_TEST_XSETTINGS");
    const std::string daemon = environment("KELMORA_TEST_XSETTINGSD");
    ASSERT_FALSE(file.empty() || daemon.empty()) << "run by on_private_display.sh --xsettings";
    std::ofstream(file) << "Xft/DPI " << dotsPerInch * 1024 << "\nNet/CursorBlink 0\n";
    ASSERT_EQ(kill(std::stoi(daemon), SIGHUP), 0);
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
    expectOnTheScreen(1.0, kDesignLeft, kDesignTop, "before the error");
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
