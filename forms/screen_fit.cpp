// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_fit.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/callback_guard.hpp"
#include "forms/form_design.hpp"
#include "forms/screen_changes.hpp"
#include "forms/screen_resolution.hpp"
#include "forms/text_fit.hpp"
#include "forms/window_fit.hpp"
#include "forms/window_manager.hpp"

// The order in which a form is fitted (ScreenFit::fit):
// 1. The scale: the desktop's (screen_resolution.hpp), then the room that the monitor's work area
//    leaves the window in its frame (window_manager.hpp, window_fit.hpp), which decides both
//    scale and place.
// 2. The design, recorded once, as soon as the scale asks for anything to be scaled: every fit
//    starts from the design, never from the last fit. Nothing to record while the form stays as
//    designed.
// 3. The layout at that scale, from the design (form_design.hpp), its style applied, and the texts
//    fitted to their room (text_fit.hpp).
// 4. The window's place, last: whether it fits where it stands depends on its new size.
//
// Where the user wants the window is learnt as it moves (ScreenFit::moved), never read off the
// window while fitting it: until the window manager has carried out a move asked of it, the window
// still stands where it stood, and that is no one's choice.

namespace forms {
namespace {

constexpr const char* kScreenFitKey = "forms-screen-fit";

// A place of the window's frame on the screen: its outer corner, where gtk_window_move puts it.
struct Place {
    int left;
    int top;
    bool operator==(const Place& other) const { return left == other.left && top == other.top; }
};

class ScreenFit {
public:
    ScreenFit(GtkBuilder* builder, GtkWindow* form, const TextStyles& texts, FormStyle& style);
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    // Fits the form to the screen as it is now.
    void fit();
    // Learns where the window stands now that the X server tells that it moved or changed size.
    void moved();

private:
    void layOut(double scale, double pointScale);
    void moveTo(Place place);
    // Whether the window's frame, at the size the last fit laid the window out at, lies wholly
    // within a work area when it stands at a place.
    bool fitsWithin(Place place, const GdkRectangle& area) const;

    GtkBuilder* builder_;
    GtkWindow* form_;
    const TextStyles& texts_;
    FormStyle& style_;
    // The window's place on the screen and the size of its client area as designed (none where
    // the description gives none).
    int designLeft_ = 0;
    int designTop_ = 0;
    int clientWidth_ = -1;
    int clientHeight_ = -1;
    std::optional<FormDesign> design_;  // recorded when the form is first scaled (2.)
    // As the form is laid out now; the design's until the first fit.
    double scale_ = 1.0;
    double pointScale_ = 1.0;
    bool laidOut_ = false;
    std::string theme_;   // the desktop's theme when the form was last laid out
    FrameExtents frame_;  // as the last fit took it
    // Where the user wants the window: the design's place until the user moves it, which a smaller
    // screen may keep it from.
    Place wanted_;
    // Where the window was last put: asked of the window manager by a fit, or moved by another.
    Place placed_;
    // Where the window was last seen standing, once shown; and the places asked of the window
    // manager that it has not yet been seen at, oldest first.
    std::optional<Place> seen_;
    bool fittedWhereSeen_ = false;  // whether it fitted there when it came there
    GdkRectangle seenOn_{};         // the monitor there when it came there
    std::vector<Place> asked_;
    // A window manager runs and has not yet told the frame it puts around the window.
    bool awaitingFrame_ = true;
    // Last: it calls fit() until it goes.
    std::optional<ScreenChanges> screenChanges_;
};

gboolean propertyChanged(GtkWidget* /*window*/, GdkEventProperty* event, gpointer fit) {
    if (isFrameAnnouncement(event->atom)) {
        runGuarded([fit] { static_cast<ScreenFit*>(fit)->fit(); });
    }
    return FALSE;
}

// Only once realized does the toolkit decide whether it draws the title bar itself.
void realized(GtkWidget* /*window*/, gpointer fit) {
    runGuarded([fit] { static_cast<ScreenFit*>(fit)->fit(); });
}

gboolean configured(GtkWidget* /*window*/, GdkEventConfigure* /*event*/, gpointer fit) {
    runGuarded([fit] { static_cast<ScreenFit*>(fit)->moved(); });
    return FALSE;
}

// The form's widgets go with its window; so does the fit, before any further change comes.
void windowDestroyed(GtkWidget* window, gpointer /*data*/) {
    gpointer fit = g_object_get_data(G_OBJECT(window), kScreenFitKey);
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(propertyChanged), fit);
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(configured), fit);
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(realized), fit);
    g_object_set_data(G_OBJECT(window), kScreenFitKey, nullptr);
}

void deleteFit(gpointer fit) {
    delete static_cast<ScreenFit*>(fit);
}

ScreenFit::ScreenFit(GtkBuilder* builder, GtkWindow* form, const TextStyles& texts,
                     FormStyle& style)
    : builder_(GTK_BUILDER(g_object_ref(builder))), form_(form), texts_(texts), style_(style) {
    g_object_get(form, "left", &designLeft_, "top", &designTop_, nullptr);
    if (GtkWidget* client = gtk_bin_get_child(GTK_BIN(form))) {
        gtk_widget_get_size_request(client, &clientWidth_, &clientHeight_);
    }
    wanted_ = placed_ = {designLeft_, designTop_};
    screenChanges_.emplace(gtk_widget_get_screen(GTK_WIDGET(form)), [this] { fit(); });
}

ScreenFit::~ScreenFit() {
    screenChanges_.reset();
    g_object_unref(builder_);
}

void ScreenFit::fit() {
    // 1. The scale and the place.
    GtkWidget* window = GTK_WIDGET(form_);
    GdkScreen* screen = gtk_widget_get_screen(window);
    const double desktopScale = layoutScale(screen);
    const WorkArea work = workAreaFor(window, wanted_.left, wanted_.top);
    const std::optional<FrameExtents> announced = announcedFrame(window);
    awaitingFrame_ = work.managed && !announced;
    frame_ = FrameExtents{};
    if (announced) {
        frame_ = *announced;
    } else if (work.managed) {
        frame_ = estimatedFrame(desktopScale);
    } else if (!windowsPlaceThemselves(gtk_widget_get_display(window))) {
        // A Wayland compositor frames every window, unless the toolkit draws the title bar
        // itself, and tells no one how large its frame is.
        frame_ = toolkitsOwnFrame(window).value_or(estimatedFrame(desktopScale));
    }
    WindowFit fitted{desktopScale, wanted_.left, wanted_.top};
    if (clientWidth_ > 0 && clientHeight_ > 0) {
        fitted = fitWindow(work.area, frame_, clientWidth_, clientHeight_, desktopScale,
                           wanted_.left, wanted_.top);
    }
    // Points grow with the toolkit's resolution by themselves: they take only the part it does
    // not give.
    const double pointScale = fitted.scale / resolutionScale(screen);
    // 2. The design.
    if (!design_ && (fitted.scale != scale_ || pointScale != pointScale_ || !laidOut_)) {
        design_.emplace(builder_, texts_, style_);
    }
    // 3. The layout.
    layOut(fitted.scale, pointScale);
    // 4. The window's place.
    moveTo({fitted.left, fitted.top});
}

void ScreenFit::moveTo(Place place) {
    if (place == placed_) {
        return;
    }
    placed_ = place;
    // A few moves at most are under way at once: a screen that changes twice in a moment.
    constexpr std::size_t kMovesRemembered = 8;
    if (asked_.size() == kMovesRemembered) {
        asked_.erase(asked_.begin());
    }
    asked_.push_back(place);
    if (windowsPlaceThemselves(gtk_widget_get_display(GTK_WIDGET(form_)))) {
        gtk_window_move(form_, place.left, place.top);
    }
}

void ScreenFit::moved() {
    GtkWidget* window = GTK_WIDGET(form_);
    if (gtk_widget_get_mapped(window) == FALSE) {
        return;
    }
    Place now{};
    gtk_window_get_position(form_, &now.left, &now.top);
    // A window that did not move was only resized.
    if (seen_ && now == *seen_) {
        return;
    }
    const std::optional<Place> before = seen_;
    const bool fittedBefore = fittedWhereSeen_;
    const GdkRectangle monitorBefore = seenOn_;
    const WorkArea there = workAreaFor(window, now.left, now.top);
    seen_ = now;
    fittedWhereSeen_ = fitsWithin(now, there.area);
    seenOn_ = there.monitor;
    // Until the window manager has framed the window, it stands where the window manager first
    // put it, which is no one's choice.
    if (awaitingFrame_ || !before) {
        return;
    }
    const auto asked = std::find(asked_.begin(), asked_.end(), now);
    if (asked != asked_.end()) {
        // A move that a fit asked for, carried out; the ones asked before it are done with.
        asked_.erase(asked_.begin(), asked + 1);
        return;
    }
    // Moved by another: by the user, or by the window manager, which keeps windows on a screen
    // that changed under them. The window manager moves a window because it no longer fits where
    // it stood, though it did when it came there, or as the screen under it changes (mutter moves
    // windows in proportion when a screen grows back); there the user's place stays the one to go
    // back to. A user moves a window on a screen that stays as it was.
    placed_ = now;
    const WorkArea thereBefore = workAreaFor(window, before->left, before->top);
    // The monitor as the X server has it: the window manager may tell its new work area later.
    if (gdk_rectangle_equal(&thereBefore.monitor, &monitorBefore) == FALSE) {
        // The window manager may move the window after this program fitted it to the new
        // screen: back to where the user wants it, as far as it fits.
        fit();
    } else if (!fittedBefore || fitsWithin(*before, thereBefore.area)) {
        wanted_ = now;
    }
}

bool ScreenFit::fitsWithin(Place place, const GdkRectangle& area) const {
    GtkWidget* window = GTK_WIDGET(form_);
    GdkRectangle frame{place.left, place.top,
                       gtk_widget_get_allocated_width(window) + frame_.left + frame_.right,
                       gtk_widget_get_allocated_height(window) + frame_.top + frame_.bottom};
    if (clientWidth_ > 0 && clientHeight_ > 0) {
        // As the last fit laid it out, which the window may not have taken yet.
        frame.width = scaledPixels(clientWidth_, scale_) + frame_.left + frame_.right;
        frame.height = scaledPixels(clientHeight_, scale_) + frame_.top + frame_.bottom;
    }
    GdkRectangle within{};
    return gdk_rectangle_intersect(&frame, &area, &within) != FALSE &&
           within.width == frame.width && within.height == frame.height;
}

// The theme the desktop names; a theme switched restyles the form even at the same scale.
std::string themeName(GtkWidget* window) {
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_for_screen(gtk_widget_get_screen(window)), "gtk-theme-name",
                 &name, nullptr);
    std::string theme = name == nullptr ? "" : name;
    g_free(name);
    return theme;
}

void ScreenFit::layOut(double scale, double pointScale) {
    const bool rescaled = scale != scale_ || pointScale != pointScale_;
    const std::string theme = themeName(GTK_WIDGET(form_));
    if (rescaled || !laidOut_ || theme != theme_) {
        design_->layOut(scale, pointScale);
        style_.apply();
        fitTexts(form_);
    }
    scale_ = scale;
    pointScale_ = pointScale;
    theme_ = theme;
    laidOut_ = true;
}

}  // namespace

void fitToScreen(GtkBuilder* builder, GtkWindow* form, const TextStyles& texts, FormStyle& style) {
    auto* fit = new ScreenFit(builder, form, texts, style);
    g_object_set_data_full(G_OBJECT(form), kScreenFitKey, fit, deleteFit);
    g_signal_connect(form, "destroy", G_CALLBACK(windowDestroyed), nullptr);
    // The window manager announces the frame in a property of the window.
    gtk_widget_add_events(GTK_WIDGET(form), GDK_PROPERTY_CHANGE_MASK);
    g_signal_connect(form, "property-notify-event", G_CALLBACK(propertyChanged), fit);
    g_signal_connect(form, "configure-event", G_CALLBACK(configured), fit);
    if (!windowsPlaceThemselves(gtk_widget_get_display(GTK_WIDGET(form)))) {
        g_signal_connect_after(form, "realize", G_CALLBACK(realized), fit);
    }
    fit->fit();
}

}  // namespace forms
