// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_icon.hpp"

#include <gtk/gtk.h>

#include <string>

namespace forms {
namespace {

// Owns a list of pixbufs, as GTK takes them for window icons.
class IconList {
public:
    IconList() = default;
    IconList(const IconList&) = delete;
    IconList& operator=(const IconList&) = delete;
    ~IconList() { g_list_free_full(list_, g_object_unref); }

    // Takes the pixbuf, unless the list has one of that width already (a theme hands out its
    // nearest size when it lacks the one asked for).
    void add(GdkPixbuf* pixbuf) {
        if (pixbuf == nullptr) {
            return;
        }
        for (GList* item = list_; item != nullptr; item = item->next) {
            if (gdk_pixbuf_get_width(GDK_PIXBUF(item->data)) == gdk_pixbuf_get_width(pixbuf)) {
                g_object_unref(pixbuf);
                return;
            }
        }
        list_ = g_list_append(list_, pixbuf);
    }
    bool empty() const { return list_ == nullptr; }
    GList* get() const { return list_; }

private:
    GList* list_ = nullptr;
};

// Raster images come first: rendering a scalable one would load an SVG library and the MIME
// database at every start, half as much memory again as the whole program. A theme that has
// only a scalable icon still gets used.
void addFromTheme(IconList& icons, const std::string& name) {
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    if (gtk_icon_theme_has_icon(theme, name.c_str()) == FALSE) {
        return;
    }
    for (const GtkIconLookupFlags flags : {GTK_ICON_LOOKUP_NO_SVG, GtkIconLookupFlags{}}) {
        for (const int size : kWindowIconSizes) {
            icons.add(gtk_icon_theme_load_icon(theme, name.c_str(), size, flags, nullptr));
        }
        if (!icons.empty()) {
            return;
        }
    }
}

GdkPixbuf* decodePng(std::string_view png) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (loader == nullptr) {
        return nullptr;
    }
    GdkPixbuf* pixbuf = nullptr;
    const gboolean written = gdk_pixbuf_loader_write(
        loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
    if (gdk_pixbuf_loader_close(loader, nullptr) != FALSE && written != FALSE) {
        pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pixbuf != nullptr) {
            g_object_ref(pixbuf);
        }
    }
    g_object_unref(loader);
    return pixbuf;
}

}  // namespace

void setDefaultWindowIcon(const WindowIcon& icon) {
    IconList icons;
    addFromTheme(icons, std::string(icon.themeName));
    if (icons.empty()) {
        for (const std::string_view png : icon.builtInPngs) {
            icons.add(decodePng(png));
        }
    }
    if (icons.empty()) {
        return;
    }
    gtk_window_set_default_icon_list(icons.get());  // takes references of its own
    // The toolkit gives a default icon only to windows realized after it is set.
    GList* open = gtk_window_list_toplevels();
    for (GList* item = open; item != nullptr; item = item->next) {
        GList* own = gtk_window_get_icon_list(GTK_WINDOW(item->data));
        if (own == nullptr) {
            gtk_window_set_icon_list(GTK_WINDOW(item->data), icons.get());
        }
        g_list_free(own);
    }
    g_list_free(open);
}

}  // namespace forms
