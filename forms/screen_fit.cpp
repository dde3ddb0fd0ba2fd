// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_fit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"
#include "forms/font_translation.hpp"
#include "forms/least_size.hpp"
#include "forms/screen_changes.hpp"
#include "forms/text_fit.hpp"
#include "forms/window_fit.hpp"
#include "forms/window_frame.hpp"
#include "forms/work_area.hpp"

// The order in which a form is fitted (ScreenFit::fit), each step in a part of this file:
// 1. Least sizes: the sizes that the description gives the buttons and check boxes become their
//    least sizes (least_size.hpp), once, before the first fit.
// 2. The scale: the desktop's resolution, then the room that the monitor's work area leaves the
//    window in its frame (work_area.hpp, window_frame.hpp, window_fit.hpp), which decides both
//    scale and place.
// 3. The design: the controls' places, sizes, least sizes and fonts as the description and the
//    fonts made them, recorded once, as soon as the scale asks for anything to be scaled: every
//    fit starts from the design, never from the last fit. Nothing to record while the form stays
//    as designed.
// 4. The layout at that scale, from the design: places and sizes, least sizes, check indicators
//    and fonts.
// 5. The window's place, last: whether it fits where it stands depends on its new size.

namespace forms {
namespace {

// 2. The scale. On a screen whose fonts are set to another resolution than the design's 96 dpi
// (the desktop's Xft/DPI, which sizes every font given in points), a form grows or shrinks by the
// same factor (resolutionScale, screen_changes.hpp), so that its texts keep their room and the
// form looks the same, only larger. The room is the work area of the monitor where the window is
// to stand (work_area.hpp) less the window manager's frame (window_frame.hpp); the scale that
// fits it and the place are window_fit.hpp's arithmetic.

// 3. The design: the controls of a form as its description builds them, with the places, sizes
// and fonts they are designed with at 96 dpi.

struct FormDesign {
    struct Place {
        GtkFixed* fixed;
        GtkWidget* child;
        int x;
        int y;
    };
    struct Size {
        GtkWidget* widget;
        int width;  // -1: as wide as its content needs, which follows the fonts by itself
        int height;
    };
    struct Font {
        GtkWidget* widget;
        FontDescription font;
    };

    std::vector<Place> places;     // of the controls in GtkFixed containers
    std::vector<Size> sizes;       // sizes that a control keeps whatever its content
    std::vector<Size> leastSizes;  // of buttons and check boxes
    std::vector<Font> fonts;       // the fonts given to the controls and their captions
    std::vector<GtkWidget*> checkBoxes;
};

void recordPlaces(FormDesign& design, GtkFixed* fixed) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item != nullptr; item = item->next) {
        GtkWidget* child = GTK_WIDGET(item->data);
        gint x = 0;
        gint y = 0;
        gtk_container_child_get(GTK_CONTAINER(fixed), child, "x", &x, "y", &y, nullptr);
        design.places.push_back({fixed, child, x, y});
    }
    g_list_free(children);
}

void recordSize(FormDesign& design, GtkWidget* widget) {
    gint width = -1;
    gint height = -1;
    if (leastSizeOf(widget, width, height)) {
        design.leastSizes.push_back({widget, width, height});
        return;
    }
    gtk_widget_get_size_request(widget, &width, &height);
    if (width > 0 || height > 0) {
        design.sizes.push_back({widget, width, height});
    }
}

void recordFont(FormDesign& design, GtkWidget* widget) {
    const PangoFontDescription* font = gtk_widget_get_modifier_style(widget)->font_desc;
    if (font != nullptr) {
        design.fonts.push_back({widget, FontDescription(pango_font_description_copy(font))});
    }
}

FormDesign recordDesign(GtkBuilder* builder) {
    FormDesign design;
    forEachWidget(builder, [&design](GtkWidget* widget) {
        recordSize(design, widget);
        recordFont(design, widget);
        if (GTK_IS_FIXED(widget)) {
            recordPlaces(design, GTK_FIXED(widget));
        }
        if (GTK_IS_CHECK_BUTTON(widget)) {
            design.checkBoxes.push_back(widget);
        }
        // A button's or check box's caption has a font of its own.
        if (GtkWidget* caption = captionLabel(widget)) {
            recordFont(design, caption);
        }
    });
    return design;
}

// 4. The layout at a scale, from the design.

// -1 means "as large as the content needs", which follows the fonts by itself.
int scaledRequest(int designPixels, double scale) {
    return designPixels > 0 ? scaledPixels(designPixels, scale) : designPixels;
}

void scalePlacesAndSizes(const FormDesign& design, double scale) {
    for (const FormDesign::Size& size : design.sizes) {
        gtk_widget_set_size_request(size.widget, scaledRequest(size.width, scale),
                                    scaledRequest(size.height, scale));
    }
    for (const FormDesign::Size& least : design.leastSizes) {
        setLeastSize(least.widget, scaledPixels(least.width, scale),
                     scaledPixels(least.height, scale));
    }
    for (const FormDesign::Place& place : design.places) {
        gtk_fixed_move(place.fixed, place.child, scaledPixels(place.x, scale),
                       scaledPixels(place.y, scale));
    }
}

// A check box's indicator has the size its theme gives it, in pixels whatever the resolution; it
// is scaled by the form's factor, so that the check boxes look as they do at 96 dpi, only larger
// or smaller. The size is one for all forms of the program.
void scaleCheckIndicators(const std::vector<GtkWidget*>& checkBoxes, double scale) {
    // Process-wide: GTK 2 reads style properties only from rc rules, and those are the process's.
    // Once bound, the rule stays; at the design's scale it gives the theme's own size.
    static bool ruleBound = false;
    if (scale == 1.0 && !ruleBound) {
        return;
    }
    const gint themeSize = themeIndicatorSize();
    if (themeSize <= 0) {
        return;
    }
    // Style properties come only from rc styles; this one outranks the theme's. Defined again,
    // the style takes the new size.
    std::string rc = "style \"forms-scaled-indicator\" { GtkCheckButton::indicator-size = " +
                     std::to_string(scaledPixels(themeSize, scale)) + " }\n";
    if (!ruleBound) {
        rc += "widget_class \"FormWindow.*\" style : highest \"forms-scaled-indicator\"\n";
        ruleBound = true;
    }
    gtk_rc_parse_string(rc.c_str());
    for (GtkWidget* checkBox : checkBoxes) {
        gtk_widget_reset_rc_styles(checkBox);
    }
}

// A size in pixels is multiplied by `scale`, to a whole pixel; a size in points grows with the
// desktop's resolution by itself and is multiplied only by `pointScale`, the part of the scale
// that the resolution does not give (a form made smaller than the resolution asks, to fit its
// screen).
FontDescription scaledFont(const PangoFontDescription* design, double scale, double pointScale) {
    FontDescription font(pango_font_description_copy(design));
    const gint size = pango_font_description_get_size(font.get());
    if (size <= 0) {
        return font;  // the toolkit's size, whatever it is
    }
    if (pango_font_description_get_size_is_absolute(font.get()) != FALSE) {
        pango_font_description_set_absolute_size(
            font.get(), static_cast<double>(scaledPixels(size / PANGO_SCALE, scale)) * PANGO_SCALE);
    } else {
        pango_font_description_set_size(font.get(),
                                        static_cast<gint>(std::lround(size * pointScale)));
    }
    return font;
}

void scaleFonts(const FormDesign& design, double scale, double pointScale) {
    for (const FormDesign::Font& font : design.fonts) {
        gtk_widget_modify_font(font.widget, scaledFont(font.font.get(), scale, pointScale).get());
    }
}

// The fit, which runs the steps in their order.

constexpr const char* kScreenFitKey = "forms-screen-fit";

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
    std::optional<FormDesign> design_;  // recorded when the form is first scaled (3.)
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
    : builder_(GTK_BUILDER(g_object_ref(builder))), form_(form) {
    g_object_get(form, "left", &designLeft_, "top", &designTop_, nullptr);
    if (GtkWidget* client = gtk_bin_get_child(GTK_BIN(form))) {
        gtk_widget_get_size_request(client, &clientWidth_, &clientHeight_);
    }
    placedLeft_ = wantedLeft_ = designLeft_;
    placedTop_ = wantedTop_ = designTop_;
    turnButtonSizesIntoLeastSizes(builder);  // 1.
    screenChanges_.emplace(gtk_widget_get_screen(GTK_WIDGET(form)), [this] { fit(); });
}

ScreenFit::~ScreenFit() {
    screenChanges_.reset();
    g_object_unref(builder_);
}

void ScreenFit::fit() {
    // 2. The scale and the place.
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
    const double pointScale = fitted.scale / resolutionScale;
    // 3. The design.
    if (!design_ && (fitted.scale != scale_ || pointScale != pointScale_)) {
        design_ = recordDesign(builder_);
    }
    // 4. The layout.
    layOut(fitted.scale, pointScale);
    // 5. The window's place.
    if (fitted.left != placedLeft_ || fitted.top != placedTop_) {
        placedLeft_ = fitted.left;
        placedTop_ = fitted.top;
        gtk_window_move(form_, placedLeft_, placedTop_);
    }
}

void ScreenFit::layOut(double scale, double pointScale) {
    const bool rescaled = scale != scale_;
    const bool fontsRescaled = rescaled || pointScale != pointScale_;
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
    if (fontsRescaled || !laidOut_) {
        fitTexts(form_);
    }
    scale_ = scale;
    pointScale_ = pointScale;
    laidOut_ = true;
}

}  // namespace

// Read off a check box outside any form: the rule that scales the indicators binds to forms
// only, so it does not scale an already scaled size.
int themeIndicatorSize() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* checkBox = gtk_check_button_new();
    gtk_container_add(GTK_CONTAINER(window), checkBox);
    gtk_widget_ensure_style(checkBox);
    gint size = 0;
    gtk_widget_style_get(checkBox, "indicator-size", &size, nullptr);
    gtk_widget_destroy(window);
    return size;
}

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
