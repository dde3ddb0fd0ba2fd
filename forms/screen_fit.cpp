#include "forms/screen_fit.hpp"

#include <optional>

#include "forms/callback_guard.hpp"
#include "forms/font_scale.hpp"
#include "forms/form_design.hpp"
#include "forms/indicator_scale.hpp"
#include "forms/least_size.hpp"
#include "forms/screen_scale.hpp"
#include "forms/window_fit.hpp"
#include "forms/work_area.hpp"

namespace forms {
namespace {

constexpr const char* kScreenFitKey = "forms-screen-fit";

// Until the window manager has framed the window, a frame such as common window managers draw:
// a title bar in the desktop's font and thin borders.
FrameExtents estimatedFrame(double resolutionScale) {
    const int border = scaledPixels(4, resolutionScale);
    return {border, border, scaledPixels(28, resolutionScale), border};
}

class ScreenFit {
public:
    ScreenFit(GtkBuilder* builder, GtkWindow* form);
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    // Fits the form to the screen as it is now.
    void fit();

private:
    void layOut(double scale, double pointScale);

    GtkBuilder* builder_;
    GtkWindow* form_;
    // The window's place on the screen and the size of its client area as designed (none where
    // the description gives none).
    int designLeft_ = 0;
    int designTop_ = 0;
    int clientWidth_ = -1;
    int clientHeight_ = -1;
    // The controls' design, recorded just before anything is scaled: every fit starts from the
    // design, not from the last fit. Nothing to record while the form stays as designed.
    std::optional<FormDesign> design_;
    GtkSettings* settings_;
    gulong resolutionChanged_ = 0;
    // As the form is laid out now; the design's until the first fit.
    double scale_ = 1.0;
    double pointScale_ = 1.0;
    bool laidOut_ = false;
    // Where the window's frame was last put.
    int placedLeft_ = 0;
    int placedTop_ = 0;
    // A window manager runs and has not yet told the frame it puts around the window.
    bool awaitingFrame_ = true;
};

void resolutionChanged(GObject* /*settings*/, GParamSpec* /*property*/, gpointer fit) {
    runGuarded([fit] { static_cast<ScreenFit*>(fit)->fit(); });
}

gboolean propertyChanged(GtkWidget* /*window*/, GdkEventProperty* event, gpointer fit) {
    if (event->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")) {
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

ScreenFit::ScreenFit(GtkBuilder* builder, GtkWindow* form)
    : builder_(GTK_BUILDER(g_object_ref(builder))),
      form_(form),
      settings_(gtk_settings_get_for_screen(gtk_widget_get_screen(GTK_WIDGET(form)))) {
    g_object_get(form, "left", &designLeft_, "top", &designTop_, nullptr);
    if (GtkWidget* client = gtk_bin_get_child(GTK_BIN(form))) {
        gtk_widget_get_size_request(client, &clientWidth_, &clientHeight_);
    }
    placedLeft_ = designLeft_;
    placedTop_ = designTop_;
    turnButtonSizesIntoLeastSizes(builder);
    resolutionChanged_ = g_signal_connect(settings_, "notify::gtk-xft-dpi",
                                          G_CALLBACK(forms::resolutionChanged), this);
}

ScreenFit::~ScreenFit() {
    g_signal_handler_disconnect(settings_, resolutionChanged_);
    g_object_unref(builder_);
}

// The order:
// 1. The buttons' sizes became least sizes (constructor), and the controls' design is recorded
//    before anything is scaled (layOut).
// 2. The scale: the desktop's resolution, then the room that the monitor's work area leaves
//    the window in its frame, which decides both scale and place.
// 3. The layout at that scale (layOut): places and sizes, least sizes, check indicators and
//    fonts, each from the design.
// 4. The window's place, last: whether it fits where it stands depends on its new size.
void ScreenFit::fit() {
    GtkWidget* window = GTK_WIDGET(form_);
    const double resolutionScale = screenScale(window);
    // Where the window is to stand: the design's place until the window is shown in the frame
    // that the window manager has told (until then it stands where an estimate put it, which is
    // no one's choice); afterwards wherever it is, moved by the user perhaps, or minimized.
    int left = designLeft_;
    int top = designTop_;
    if (!awaitingFrame_ && gtk_widget_get_mapped(window) != FALSE) {
        gtk_window_get_position(form_, &left, &top);
        placedLeft_ = left;
        placedTop_ = top;
    }
    const WorkArea work = workAreaAt(gtk_widget_get_screen(window), left, top);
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
    layOut(fitted.scale, fitted.scale / resolutionScale);
    if (fitted.left != placedLeft_ || fitted.top != placedTop_) {
        placedLeft_ = fitted.left;
        placedTop_ = fitted.top;
        gtk_window_move(form_, placedLeft_, placedTop_);
    }
}

void ScreenFit::layOut(double scale, double pointScale) {
    const bool rescaled = scale != scale_;
    const bool fontsRescaled = rescaled || pointScale != pointScale_;
    if (fontsRescaled && !design_) {
        design_ = recordDesign(builder_);
    }
    if (rescaled) {
        scalePlacesAndSizes(*design_, scale);
    }
    // The indicators' size holds for all forms of the program: a form laid out for the first
    // time sets it even at the design's scale, in case another form has set it to another.
    // Check boxes not yet styled take it when they are.
    if (rescaled || !laidOut_) {
        scaleCheckIndicators(design_ ? design_->checkBoxes : std::vector<GtkWidget*>(), scale);
    }
    if (fontsRescaled) {
        scaleFonts(*design_, scale, pointScale);
    }
    scale_ = scale;
    pointScale_ = pointScale;
    laidOut_ = true;
}

}  // namespace

void fitToScreen(GtkBuilder* builder, GtkWindow* form) {
    auto* fit = new ScreenFit(builder, form);
    g_object_set_data_full(G_OBJECT(form), kScreenFitKey, fit, deleteFit);
    g_signal_connect(form, "destroy", G_CALLBACK(windowDestroyed), nullptr);
    // The window manager announces the frame in a property of the window.
    gtk_widget_add_events(GTK_WIDGET(form), GDK_PROPERTY_CHANGE_MASK);
    g_signal_connect(form, "property-notify-event", G_CALLBACK(propertyChanged), fit);
    fit->fit();
}

}  // namespace forms
