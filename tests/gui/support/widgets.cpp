// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/widgets.hpp"

#include "tests/gui/support/events.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace guitest {
namespace {

// Finds widgets by name or type and reports their fonts, sizes, places and pixels in forms a test
// can compare. The searches go depth first, with searchChild calling back into the search that
// started it. Fonts from a style and fonts written in a test both pass through writtenInPixels, so
// equal fonts give equal strings. Pixels are read only after pending work has been handled and,
// for windows other than the root, after a wait for a fresh paint. Widgets and windows returned
// are borrowed; the pixbuf is the caller's to release.
bool isNamed(GtkWidget* widget, std::string_view name) {
    const gchar* id =
        GTK_IS_BUILDABLE(widget) ? gtk_buildable_get_name(GTK_BUILDABLE(widget)) : nullptr;
    // GTK gives a widget without a name of its own its class name, so "GtkEntry" also matches an
    // unnamed entry.
    return (id != nullptr && name == id) || name == gtk_widget_get_name(widget);
}

// Carries a search through the single pointer that GTK passes to a callback. The type
// G_TYPE_INVALID marks a search by name; with any other type the name is not looked at.
struct Search {
    std::string_view name;
    GType type;
    GtkWidget* found;
};

void searchChild(GtkWidget* child, gpointer data) {
    auto* search = static_cast<Search*>(data);
    // GTK's walk over the children cannot be stopped early, so once something is found the
    // remaining children are passed over and the first match stands.
    if (search->found == nullptr) {
        search->found = search->type == G_TYPE_INVALID ? findWidget(child, search->name)
                                                       : findWidgetOfType(child, search->type);
    }
}

}  // namespace

GtkWidget* findWidget(GtkWidget* root, std::string_view name) {
    if (isNamed(root, name)) {
        return root;
    }
    Search search{name, G_TYPE_INVALID, nullptr};
    if (GTK_IS_CONTAINER(root)) {
        // Unlike gtk_container_foreach, this also visits the internal children that a composite
        // widget made for itself.
        gtk_container_forall(GTK_CONTAINER(root), searchChild, &search);
    }
    return search.found;
}

GtkWidget* findWidgetOfType(GtkWidget* root, GType type) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(root, type)) {
        return root;
    }
    Search search{{}, type, nullptr};
    if (GTK_IS_CONTAINER(root)) {
        gtk_container_forall(GTK_CONTAINER(root), searchChild, &search);
    }
    return search.found;
}

bool isViewable(GtkWidget* widget) {
    GdkWindow* window = gtk_widget_get_window(widget);
    // A widget without a window of its own shares its parent's, and the answer is then about that
    // window.
    return window != nullptr && gdk_window_is_viewable(window) != FALSE;
}

GtkWidget* findToplevel(std::string_view name) {
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr && found == nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        const gchar* title = gtk_window_get_title(GTK_WINDOW(window));
        if (gtk_widget_get_visible(window) != FALSE &&
            (isNamed(window, name) || (title != nullptr && name == title))) {
            found = window;
        }
    }
    // Only the list is the caller's; the windows in it belong to GTK.
    g_list_free(toplevels);
    return found;
}

namespace {

// Changes the description it is given by taking out the size, so that Pango writes only the family
// and style and the size in pixels can follow. Pango stores sizes multiplied by PANGO_SCALE.
// "arial Medium 20" at 96 dpi becomes 20 * 96 / 72 = 26.666..., rounded to "arial Medium 26.67px".
std::string writtenInPixels(PangoFontDescription* font, double resolution) {
    double pixels = static_cast<double>(pango_font_description_get_size(font)) / PANGO_SCALE;
    if (pango_font_description_get_size_is_absolute(font) == FALSE) {
        // Absolute sizes are device units already and must not be scaled by the resolution.
        pixels = pixels * resolution / 72.0;
    }
    pango_font_description_unset_fields(font, PANGO_FONT_MASK_SIZE);
    gchar* text = pango_font_description_to_string(font);
    std::string written(text);
    g_free(text);
    std::array<char, 32> size{};
    // to_chars ignores the locale and writes the shortest form: 16 gives "16", and the decimal
    // sign is a point even on a German desktop.
    const auto [end, error] =
        std::to_chars(size.data(), size.data() + size.size(), std::round(pixels * 100) / 100);
    return written + " " + std::string(size.data(), end) + "px";
}

double fontResolution(GtkWidget* widget) {
    const double resolution = gdk_screen_get_resolution(gtk_widget_get_screen(widget));
    // GDK reports -1 where no resolution has been set.
    return resolution > 0 ? resolution : 96.0;
}

}  // namespace

std::string fontOf(GtkWidget* widget) {
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    PangoFontDescription* font = nullptr;
    // The style context returns a copy of the font, which has to be freed here.
    gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &font,
                          nullptr);
    std::string written = writtenInPixels(font, fontResolution(widget));
    pango_font_description_free(font);
    return written;
}

std::string inPixels(const std::string& font, double resolution) {
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    std::string written = writtenInPixels(description, resolution);
    pango_font_description_free(description);
    return written;
}

int indicatorSizeOf(GtkWidget* checkBox) {
    GtkWidgetPath* path = gtk_widget_path_copy(gtk_widget_get_path(checkBox));
    // The indicator is a CSS node inside the check box and no widget, so it has no type; the name
    // "check" set on the last element, index -1, is what the theme's rules match.
    gtk_widget_path_append_type(path, G_TYPE_NONE);
    gtk_widget_path_iter_set_object_name(path, -1, "check");
    // Matched by its path alone: parented to the check box's own style, its node would join the
    // check box's, which then lays the check box out differently.
    GtkStyleContext* check = gtk_style_context_new();
    gtk_style_context_set_screen(check, gtk_widget_get_screen(checkBox));
    gtk_style_context_set_path(check, path);
    gint size = 0;
    gtk_style_context_get(check, GTK_STATE_FLAG_NORMAL, "min-width", &size, nullptr);
    g_object_unref(check);
    gtk_widget_path_unref(path);
    return size;
}

void drawPending() {
    while (gtk_events_pending() != FALSE) {
        gtk_main_iteration();
    }
    // The first loop may have sent requests to the server; the sync fetches the answers and the
    // second loop handles them.
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending() != FALSE) {
        gtk_main_iteration();
    }
}

namespace {

void painted(GdkFrameClock* /*clock*/, gpointer done) {
    *static_cast<bool*>(done) = true;
}

// The frame clock paints at the screen's pace, not whenever the main loop is idle: a change
// shows only once the window's clock has painted after it.
void paintAfresh(GdkWindow* window) {
    GdkWindow* toplevel = gdk_window_get_toplevel(window);
    // The clock is taken from the toplevel, whose child windows are painted along with it.
    GdkFrameClock* clock = gdk_window_get_frame_clock(toplevel);
    if (clock == nullptr) {
        drawPending();
        return;
    }
    // Earlier changes are handled before the handler is connected, so that a paint already due is
    // not taken for the one asked for below.
    drawPending();
    bool done = false;
    const gulong handler = g_signal_connect(clock, "after-paint", G_CALLBACK(painted), &done);
    gdk_window_invalidate_rect(toplevel, nullptr, TRUE);
    // The wait ends after waitUntil's default of five seconds even if no paint has come.
    waitUntil([&done] { return done; });
    // The handler points at a local variable, so it must be gone before this function returns.
    g_signal_handler_disconnect(clock, handler);
    drawPending();
}

}  // namespace

GdkPixbuf* drawnPixels(GdkWindow* window, const GdkRectangle& area) {
    // The root window is not painted by this program, so there is no paint of its own to wait for.
    if (gdk_window_get_window_type(window) == GDK_WINDOW_ROOT) {
        drawPending();
    } else {
        paintAfresh(window);
    }
    return gdk_pixbuf_get_from_window(window, area.x, area.y, area.width, area.height);
}

GdkRectangle screenArea() {
    GdkWindow* root = gdk_screen_get_root_window(gdk_screen_get_default());
    return {0, 0, gdk_window_get_width(root), gdk_window_get_height(root)};
}

std::string describe(const GdkRectangle& rectangle) {
    return std::to_string(rectangle.width) + "x" + std::to_string(rectangle.height) + " at " +
           std::to_string(rectangle.x) + "," + std::to_string(rectangle.y);
}

GdkRectangle allocationOf(GtkWidget* widget) {
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    return allocation;
}

// Shared edges count as inside: an inner rectangle from 5 with width 5 fits an outer one from 0
// with width 10, and every rectangle contains itself.
bool contains(const GdkRectangle& outer, const GdkRectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

GdkRectangle grown(const GdkRectangle& rectangle, int by) {
    // The size grows by twice the amount because both sides move: 20x20 at 10,10 grown by 2 is
    // 24x24 at 8,8.
    return {rectangle.x - by, rectangle.y - by, rectangle.width + 2 * by,
            rectangle.height + 2 * by};
}

}  // namespace guitest
