// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 while the desktop's resolution changes under it (gtk-xft-dpi, as a desktop's "large text"
// switch sets it), from 96 to 144, 288 and 96 dpi again: laid out again from its design exactly
// as if it had started at the new resolution, in the same place on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

using guitest::DesignControl;
using guitest::form1Design;

// A control laid out: its place and size in the window, the font of its text and, for a check
// box, its indicator's size.
struct ControlLayout {
    GdkRectangle allocation;
    std::string font;
    int indicator;
};

// The window laid out: its place and size on the screen and every control, in design order.
struct WindowLayout {
    GdkRectangle frame;
    std::vector<ControlLayout> controls;
};

struct PixbufUnref {
    void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};
using Pixels = std::unique_ptr<GdkPixbuf, PixbufUnref>;

using guitest::fontOf;

bool operator==(const GdkRectangle& a, const GdkRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

using guitest::describe;

WindowLayout layoutOf(GtkWidget* window) {
    WindowLayout layout{guitest::screenFrame(window), {}};
    for (const DesignControl& design : form1Design()) {
        GtkWidget* control = guitest::findWidget(window, design.name);
        ControlLayout laidOut{{}, fontOf(guitest::textWidgetOf(control)), 0};
        gtk_widget_get_allocation(control, &laidOut.allocation);
        if (GTK_IS_CHECK_BUTTON(control)) {
            laidOut.indicator = guitest::indicatorSizeOf(control);
        }
        layout.controls.push_back(laidOut);
    }
    return layout;
}

bool sameLayout(const WindowLayout& a, const WindowLayout& b) {
    if (!(a.frame == b.frame) || a.controls.size() != b.controls.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.controls.size(); ++i) {
        if (!(a.controls[i].allocation == b.controls[i].allocation) ||
            a.controls[i].font != b.controls[i].font ||
            a.controls[i].indicator != b.controls[i].indicator) {
            return false;
        }
    }
    return true;
}

void expectSameLayout(const WindowLayout& actual, const WindowLayout& fresh) {
    EXPECT_EQ(describe(actual.frame), describe(fresh.frame)) << "the window on the screen";
    ASSERT_EQ(actual.controls.size(), fresh.controls.size());
    for (std::size_t i = 0; i < actual.controls.size(); ++i) {
        SCOPED_TRACE(form1Design()[i].name);
        EXPECT_EQ(describe(actual.controls[i].allocation), describe(fresh.controls[i].allocation));
        EXPECT_EQ(actual.controls[i].font, fresh.controls[i].font);
        EXPECT_EQ(actual.controls[i].indicator, fresh.controls[i].indicator);
    }
}

// The window as drawn on the screen.
Pixels pixelsOf(GtkWidget* window) {
    guitest::processEvents();
    return Pixels(guitest::screenshotOf(window));
}

bool samePixels(GdkPixbuf* a, GdkPixbuf* b) {
    if (gdk_pixbuf_get_width(a) != gdk_pixbuf_get_width(b) ||
        gdk_pixbuf_get_height(a) != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_rowstride(a) != gdk_pixbuf_get_rowstride(b)) {
        return false;
    }
    const auto bytes = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(a)) *
                       static_cast<std::size_t>(gdk_pixbuf_get_height(a));
    return std::equal(gdk_pixbuf_get_pixels(a), gdk_pixbuf_get_pixels(a) + bytes,
                      gdk_pixbuf_get_pixels(b));
}

// Form1 started at a resolution, shown and drawn.
class StartedForm {
public:
    explicit StartedForm(int dotsPerInch) : app_(guitest::makeApplication(dotsPerInch)) {
        // The pointer out of the way: a control under it is drawn highlighted, and without a
        // window manager the keyboard follows it, into an entry with a blinking cursor.
        GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
        gdk_device_warp(gdk_seat_get_pointer(seat), gdk_screen_get_default(), 0, 0);
        forms::Form& form = guitest::createForm1(*app_);
        form.show();
        window_ = GTK_WIDGET(form.window());
        EXPECT_TRUE(guitest::waitUntil([this] { return guitest::isViewable(window_); }));
        guitest::drawPending();
    }
    GtkWidget* window() const { return window_; }

private:
    std::unique_ptr<forms::Application> app_;
    GtkWidget* window_ = nullptr;
};

struct FreshStart {
    WindowLayout layout;
    Pixels pixels;
};

FreshStart freshStart(int dotsPerInch) {
    const StartedForm form(dotsPerInch);
    return {layoutOf(form.window()), pixelsOf(form.window())};
}

TEST(ResolutionChange, FormOneIsLaidOutAsIfItHadStartedAtTheNewResolution) {
    std::map<int, FreshStart> fresh;
    for (const int dotsPerInch : {96, 144, 288}) {
        fresh.emplace(dotsPerInch, freshStart(dotsPerInch));
    }
    ASSERT_FALSE(sameLayout(fresh.at(96).layout, fresh.at(144).layout))
        << "144 dpi looks like 96 dpi";
    ASSERT_FALSE(sameLayout(fresh.at(144).layout, fresh.at(288).layout))
        << "288 dpi looks like 144 dpi";

    const StartedForm form(96);
    for (const int dotsPerInch : {144, 288, 96}) {
        SCOPED_TRACE("changed to " + std::to_string(dotsPerInch) + " dpi");
        guitest::setScreenResolution(dotsPerInch);
        const WindowLayout& freshLayout = fresh.at(dotsPerInch).layout;
        guitest::waitUntil([&] { return sameLayout(layoutOf(form.window()), freshLayout); });
        expectSameLayout(layoutOf(form.window()), freshLayout);
    }
    EXPECT_TRUE(samePixels(pixelsOf(form.window()).get(), fresh.at(96).pixels.get()))
        << "back at 96 dpi, the window is drawn differently from one started there";
}

}  // namespace
