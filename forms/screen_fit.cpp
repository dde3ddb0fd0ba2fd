// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_fit.hpp"

#include <optional>

#include "forms/callback_guard.hpp"
#include "forms/form_design.hpp"
#include "forms/screen_changes.hpp"
#include "forms/screen_resolution.hpp"
#include "forms/text_fit.hpp"
#include "forms/window_fit.hpp"
#include "forms/window_manager.hpp"

// The order in which a form is fitted (ScreenFit::fit):
// 1. The scale: the desktop's resolution, then the room that the monitor's work area leaves the
//    window in its frame (window_manager.hpp, window_fit.hpp), which decides both scale and
//    place.
// 2. The design, recorded once, as soon as the scale asks for anything to be scaled: every fit
//    starts from the design, never from the last fit. Nothing to record while the form stays as
//    designed.
// 3. The layout at that scale, from the design (form_design.hpp), its style applied, and the texts
//    fitted to their room (text_fit.hpp).
// 4. The window's place, last: whether it fits where it stands depends on its new size.

namespace forms {
namespace {

constexpr const char* kScreenFitKey = "forms-screen-fit";

class ScreenFit {
public:
    ScreenFit(GtkBuilder* builder, GtkWindow* form, const TextStyles& texts, FormStyle& style);
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    // Fits the form to the screen as it is now.
    void fit();

private:
    void layOut(double scale, double pointScale);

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
    // Where the window's frame was last put, and where the user wants it: the design's place
    // until the user moves the window, which a smaller screen may have kept it from.
    int placedLeft_ = 0;
    int placedTop_ = 0;
    int wantedLeft_ = 0;
    int wantedTop_ = 0;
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

// The form's widgets go with its window; so does the fit, before any further change comes.
void windowDestroyed(GtkWidget* window, gpointer /*data*/) {
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(propertyChanged),
                                         g_object_get_data(G_OBJECT(window), kScreenFitKey));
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
    placedLeft_ = wantedLeft_ = designLeft_;
    placedTop_ = wantedTop_ = designTop_;
    screenChanges_.emplace(gtk_widget_get_screen(GTK_WIDGET(form)), [this] { fit(); });
}

ScreenFit::~ScreenFit() {
    screenChanges_.reset();
    g_object_unref(builder_);
}

void ScreenFit::fit() {
    // 1. The scale and the place.
    GtkWidget* window = GTK_WIDGET(form_);
    const double resolutionScale = forms::resolutionScale(gtk_widget_get_screen(window));
    // Where the window is to stand: the design's place until the window is shown in the frame
    // that the window manager has told (until then it stands where an estimate put it, which is
    // no one's choice); afterwards where the user has moved it, if anywhere. Where the screen
    // keeps it from that place, it goes back there as soon as it fits.
    if (!awaitingFrame_ && gtk_widget_get_mapped(window) != FALSE) {
        int left = 0;
        int top = 0;
        gtk_window_get_position(form_, &left, &top);
        if (left != placedLeft_ || top != placedTop_) {
            placedLeft_ = wantedLeft_ = left;
            placedTop_ = wantedTop_ = top;
        }
    }
    const int left = wantedLeft_;
    const int top = wantedTop_;
    const WorkArea work = workAreaAt(gtk_widget_get_display(window), left, top);
    const std::optional<FrameExtents> announced = announcedFrame(window);
    awaitingFrame_ = work.managed && !announced;
    FrameExtents frame;
    if (announced) {
        frame = *announced;
    } else if (work.managed) {
        frame = estimatedFrame(resolutionScale);
    }
    WindowFit fitted{resolutionScale, left, top};
    if (clientWidth_ > 0 && clientHeight_ > 0) {
        fitted =
            fitWindow(work.area, frame, clientWidth_, clientHeight_, resolutionScale, left, top);
    }
    // Points grow with the resolution by themselves: they take only the part it does not give.
    const double pointScale = fitted.scale / resolutionScale;
    // 2. The design.
    if (!design_ && (fitted.scale != scale_ || pointScale != pointScale_ || !laidOut_)) {
        design_.emplace(builder_, texts_, style_);
    }
    // 3. The layout.
    layOut(fitted.scale, pointScale);
    // 4. The window's place.
    if (fitted.left != placedLeft_ || fitted.top != placedTop_) {
        placedLeft_ = fitted.left;
        placedTop_ = fitted.top;
        gtk_window_move(form_, placedLeft_, placedTop_);
    }
}

void ScreenFit::layOut(double scale, double pointScale) {
    const bool rescaled = scale != scale_ || pointScale != pointScale_;
    if (rescaled || !laidOut_) {
        design_->layOut(scale, pointScale);
        style_.apply();
        fitTexts(form_);
    }
    scale_ = scale;
    pointScale_ = pointScale;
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
    fit->fit();
}

}  // namespace forms
