// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/text_fit.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"

namespace forms {
namespace {

// A text drawn smaller keeps its font description, which the form's scaling works from: the
// label draws it at a fraction of that size through a Pango scale attribute. The mark tells the
// labels this unit has given one, so that the next fit starts again from the size as given.
constexpr const char* kReducedKey = "forms-text-reduced";

// The smallest fraction of its size a text is drawn at; below it a text is unreadable anyway.
constexpr double kLeastScale = 0.5;
// Halvings of the range of scales, enough for a fraction of a pixel at any size a form uses.
constexpr int kSearchSteps = 10;

// A count of pixels kept on a widget under a key; nothing where none is kept. GLib keeps a
// pointer, and no pointer means nothing: the count is kept plus one, so that 0 pixels is kept too.
std::optional<int> keptPixels(GtkWidget* widget, const char* key) {
    const int stored = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), key));
    return stored == 0 ? std::nullopt : std::optional<int>(stored - 1);
}

void keepPixels(GtkWidget* widget, const char* key, int pixels) {
    g_object_set_data(G_OBJECT(widget), key, GINT_TO_POINTER(pixels + 1));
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
    g_object_set_data(G_OBJECT(label), kReducedKey, GINT_TO_POINTER(1));
}

// Back to the size its font gives, where an earlier fit made it smaller; false where it was.
bool drawAsGiven(GtkLabel* label) {
    if (g_object_get_data(G_OBJECT(label), kReducedKey) == nullptr) {
        return false;
    }
    gtk_label_set_attributes(label, nullptr);
    g_object_set_data(G_OBJECT(label), kReducedKey, nullptr);
    return true;
}

// A slanted glyph may reach past the advance of the line's last character, and a label clips
// what it draws to its size. Where a text's glyphs reach whole pixels past its lines, a label
// sized to its text asks for those pixels too; its text stays where it was, at the label's left
// edge, since the label is laid out as wide as it asks.
constexpr const char* kOverhangKey = "forms-text-overhang";

// Kept once the label asks for the pixels.
void addOverhang(GtkWidget* label, GtkRequisition* requisition, gpointer /*unused*/) {
    requisition->width += keptPixels(label, kOverhangKey).value_or(0);
}

void setOverhang(GtkLabel* label, int pixels) {
    GtkWidget* widget = GTK_WIDGET(label);
    const std::optional<int> before = keptPixels(widget, kOverhangKey);
    if (before.value_or(0) == pixels) {
        return;
    }
    if (!before) {
        g_signal_connect_after(label, "size-request", G_CALLBACK(addOverhang), nullptr);
    }
    keepPixels(widget, kOverhangKey, pixels);
    gtk_widget_queue_resize(widget);
}

// A glyph's edge may reach into one pixel past its line, as the form's own fonts' do (the "t"
// that ends a heading): only pixels beyond that one are lost to the eye.
constexpr int kEdgePixel = PANGO_SCALE;

// Whole pixels by which the glyphs reach right of the pixels the lines take.
int overhangOf(PangoLayout* layout) {
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    const int lines = PANGO_PIXELS_CEIL(logical.x + logical.width) * PANGO_SCALE;
    return std::max(ink.x + ink.width - lines - kEdgePixel, 0) / PANGO_SCALE;
}

// A glyph may also reach left of its line's start (the hook of a "J"). A label that keeps its
// size keeps its place too: it moves its text right by those whole pixels, within a padding on
// either side that the room for its lines leaves out. The label's own padding is kept under the
// key.
constexpr const char* kOwnPaddingKey = "forms-text-own-padding";

int underhangOf(PangoLayout* layout) {
    PangoRectangle ink{};
    pango_layout_get_extents(layout, &ink, nullptr);
    return std::max(-ink.x - kEdgePixel, 0) / PANGO_SCALE;
}

void padFor(GtkLabel* label, int pixels) {
    GtkWidget* widget = GTK_WIDGET(label);
    std::optional<int> own = keptPixels(widget, kOwnPaddingKey);
    if (!own && pixels == 0) {
        return;
    }
    gint xpad = 0;
    gint ypad = 0;
    gtk_misc_get_padding(GTK_MISC(label), &xpad, &ypad);
    if (!own) {
        own = xpad;
        keepPixels(widget, kOwnPaddingKey, xpad);
    }
    if (xpad != *own + pixels) {
        gtk_misc_set_padding(GTK_MISC(label), *own + pixels, ypad);
    }
}

std::vector<Control> controlsOn(GtkFixed* fixed) {
    std::vector<Control> controls;
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item != nullptr; item = item->next) {
        Control control{GTK_WIDGET(item->data), textOf(GTK_WIDGET(item->data)), 0, 0, -1, -1};
        const bool redrawn = control.text != nullptr && drawAsGiven(control.text);
        gtk_container_child_get(GTK_CONTAINER(fixed), control.widget, "x", &control.x, "y",
                                &control.y, nullptr);
        gtk_widget_get_size_request(control.widget, &control.width, &control.height);
        // What a control sized by its content asks for: as the form was just laid out, or anew
        // where its text is back at its size. A label that keeps its size, and a control without
        // a text (an entry), has it as given.
        if (control.text != nullptr && !keepsItsSize(control.widget)) {
            GtkRequisition needs{};
            if (redrawn) {
                gtk_widget_size_request(control.widget, &needs);
            } else {
                gtk_widget_get_child_requisition(control.widget, &needs);
            }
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

// The room the text's lines have: a label that keeps its size has its box within its padding;
// a control sized by its content has what its text takes now, less what the control overflows
// its limits by.
Extent roomOf(const Control& control, const std::vector<Control>& controls, Extent window,
              Extent text) {
    if (keepsItsSize(control.widget)) {
        gint xpad = 0;
        gint ypad = 0;
        gtk_misc_get_padding(GTK_MISC(control.text), &xpad, &ypad);
        return {control.width - 2 * xpad, control.height - 2 * ypad};
    }
    const int overWidth = control.x + control.width - rightLimit(control, controls, window.width);
    const int overHeight = control.y + control.height - window.height;
    return {text.width - std::max(overWidth, 0), text.height - std::max(overHeight, 0)};
}

void fitText(const Control& control, const std::vector<Control>& controls, Extent window) {
    if (gtk_label_get_ellipsize(control.text) != PANGO_ELLIPSIZE_NONE) {
        return;
    }
    PangoLayout* plain = gtk_label_get_layout(control.text);
    if (keepsItsSize(control.widget)) {
        padFor(control.text, underhangOf(plain));
    }
    const Extent text = logicalExtent(plain);
    const Extent room = roomOf(control, controls, window, text);
    if (text.width > room.width || text.height > room.height) {
        drawAtScale(control.text, scaleThatFits(plain, room));
    }
    if (GTK_IS_LABEL(control.widget) && !keepsItsSize(control.widget)) {
        setOverhang(control.text, overhangOf(gtk_label_get_layout(control.text)));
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
