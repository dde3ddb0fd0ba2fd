// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/text_fit.hpp"

#include <algorithm>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"

namespace forms {
namespace {

// The smallest fraction of its size a text is drawn at; below it a text is unreadable anyway.
constexpr double kLeastScale = 0.5;
// Halvings of the range of scales, enough for a fraction of a pixel at any size a form uses.
constexpr int kSearchSteps = 10;

// What the fit keeps of a label, one record a label. A text drawn smaller keeps its font, which
// the form's scaling works from: the label draws it at a fraction of that size through a Pango
// scale attribute, and the next fit starts again from the size as given.
struct LabelFit {
    double scale = 1.0;  // 1: drawn as its font gives it
};

constexpr const char* kLabelFitKey = "forms-text-fit-label";

LabelFit& labelFitOf(GtkLabel* label) {
    auto* fit = static_cast<LabelFit*>(g_object_get_data(G_OBJECT(label), kLabelFitKey));
    if (fit == nullptr) {
        fit = new LabelFit;
        g_object_set_data_full(G_OBJECT(label), kLabelFitKey, fit,
                               [](gpointer record) { delete static_cast<LabelFit*>(record); });
    }
    return *fit;
}

struct Extent {
    int width;
    int height;
};

// A control on a form's fixed container, where its description puts it, with the size it asks
// for now.
struct Control {
    GtkWidget* widget;
    GtkLabel* text;  // nullptr for a control without a caption of its own
    int x;
    int y;
    int width;
    int height;
};

GtkLabel* textOf(GtkWidget* control) {
    if (GTK_IS_LABEL(control)) {
        return GTK_LABEL(control);
    }
    GtkWidget* caption = captionLabel(control);
    return caption != nullptr ? GTK_LABEL(caption) : nullptr;
}

// A label that keeps its given size instead of taking its text's.
bool keepsItsSize(GtkWidget* widget) {
    gint width = -1;
    gint height = -1;
    gtk_widget_get_size_request(widget, &width, &height);
    return GTK_IS_LABEL(widget) && width > 0 && height > 0;
}

Extent logicalExtent(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return {logical.width, logical.height};
}

// The text's lines as the label lays them out, drawn at `scale` of its font's size.
Extent extentAtScale(PangoLayout* plain, double scale) {
    PangoLayout* layout = pango_layout_copy(plain);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_scale_new(scale));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    const Extent extent = logicalExtent(layout);
    g_object_unref(layout);
    return extent;
}

// The largest scale, to a small fraction, at which the text's lines fit the room. Smaller
// lines never need more room than larger ones, so halving the range finds it.
double scaleThatFits(PangoLayout* plain, Extent room) {
    double fits = kLeastScale;
    double overflows = 1.0;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double scale = (fits + overflows) / 2;
        const Extent extent = extentAtScale(plain, scale);
        (extent.width <= room.width && extent.height <= room.height ? fits : overflows) = scale;
    }
    return fits;
}

void drawAtScale(GtkLabel* label, double scale) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_scale_new(scale));
    gtk_label_set_attributes(label, attributes);
    pango_attr_list_unref(attributes);
    labelFitOf(label).scale = scale;
}

// Back to the size its font gives, where an earlier fit made it smaller.
void drawAsGiven(GtkLabel* label) {
    LabelFit& fit = labelFitOf(label);
    if (fit.scale != 1.0) {
        gtk_label_set_attributes(label, nullptr);
        fit.scale = 1.0;
    }
}

std::vector<Control> controlsOn(GtkFixed* fixed) {
    std::vector<Control> controls;
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item != nullptr; item = item->next) {
        Control control{GTK_WIDGET(item->data), textOf(GTK_WIDGET(item->data)), 0, 0, -1, -1};
        if (control.text != nullptr) {
            drawAsGiven(control.text);
        }
        gtk_container_child_get(GTK_CONTAINER(fixed), control.widget, "x", &control.x, "y",
                                &control.y, nullptr);
        gtk_widget_get_size_request(control.widget, &control.width, &control.height);
        // What a control sized by its content asks for with its text at its size. A label that
        // keeps its size, and a control without a text (an entry), has it as given.
        if (control.text != nullptr && !keepsItsSize(control.widget)) {
            GtkRequisition needs{};
            gtk_widget_get_preferred_size(control.widget, &needs, nullptr);
            control.width = needs.width;
            control.height = needs.height;
        }
        controls.push_back(control);
    }
    g_list_free(children);
    return controls;
}

// Two controls stand on one line where the middle of one lies within the other's height: the
// headings above the entries and the lines above them are not on one line, a check box and its
// row of results are.
bool onOneLine(const Control& one, const Control& other) {
    auto middleWithin = [](const Control& middleOf, const Control& within) {
        const int middle = middleOf.y + middleOf.height / 2;
        return middle >= within.y && middle < within.y + within.height;
    };
    return middleWithin(one, other) || middleWithin(other, one);
}

// How far a control sized by its content may reach to the right: to the next control on its
// line, or the window's edge.
int rightLimit(const Control& control, const std::vector<Control>& controls, int windowWidth) {
    int limit = windowWidth;
    for (const Control& other : controls) {
        if (other.x > control.x && onOneLine(control, other)) {
            limit = std::min(limit, other.x);
        }
    }
    return limit;
}

// The room the text's lines have: a label that keeps its size has its box; a control sized by
// its content has what its text takes now, less what the control overflows its limits by.
Extent roomOf(const Control& control, const std::vector<Control>& controls, Extent window,
              Extent text) {
    if (keepsItsSize(control.widget)) {
        return {control.width, control.height};
    }
    const int overWidth = control.x + control.width - rightLimit(control, controls, window.width);
    const int overHeight = control.y + control.height - window.height;
    return {text.width - std::max(overWidth, 0), text.height - std::max(overHeight, 0)};
}

// A glyph reaching past its line (the slant of an italic "t", the hook of a "J") needs no room
// of its own: the toolkit draws a label's ink whole, also where it reaches past the label's box.
void fitText(const Control& control, const std::vector<Control>& controls, Extent window) {
    if (gtk_label_get_ellipsize(control.text) != PANGO_ELLIPSIZE_NONE) {
        return;
    }
    PangoLayout* plain = gtk_label_get_layout(control.text);
    const Extent text = logicalExtent(plain);
    const Extent room = roomOf(control, controls, window, text);
    if (text.width > room.width || text.height > room.height) {
        drawAtScale(control.text, scaleThatFits(plain, room));
    }
}

// The fit waits for the form's next layout, when the toolkit has measured every text for it:
// in the common case it only reads those measures. The mark on the form's fixed container says
// whether a fit is due (none: the fit does not watch the container yet).
constexpr const char* kDueKey = "forms-text-fit";
constexpr int kDone = 1;
constexpr int kDue = 2;

void fitNow(GtkWidget* client, Extent window) {
    const std::vector<Control> controls = controlsOn(GTK_FIXED(client));
    for (const Control& control : controls) {
        if (control.text != nullptr) {
            fitText(control, controls, window);
        }
    }
}

// A text drawn smaller asks the toolkit for another layout, which follows before anything is
// drawn.
void laidOut(GtkWidget* client, GtkAllocation* /*allocation*/, gpointer /*unused*/) {
    if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(client), kDueKey)) != kDue) {
        return;
    }
    g_object_set_data(G_OBJECT(client), kDueKey, GINT_TO_POINTER(kDone));
    runGuarded([client] {
        Extent window{-1, -1};
        gtk_widget_get_size_request(client, &window.width, &window.height);
        fitNow(client, window);
    });
}

}  // namespace

void fitTexts(GtkWindow* form) {
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(form));
    if (!GTK_IS_FIXED(client)) {
        return;
    }
    gint width = -1;
    gint height = -1;
    gtk_widget_get_size_request(client, &width, &height);
    if (width <= 0 || height <= 0) {
        return;  // a window as large as its controls need: every text has its room
    }
    if (g_object_get_data(G_OBJECT(client), kDueKey) == nullptr) {
        g_signal_connect_after(client, "size-allocate", G_CALLBACK(laidOut), nullptr);
    }
    g_object_set_data(G_OBJECT(client), kDueKey, GINT_TO_POINTER(kDue));
}

}  // namespace forms
