// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_window.hpp"

#include <algorithm>
#include <optional>

#include "forms/window_manager.hpp"

namespace forms {
namespace {

// Defines a window class on top of GtkWindow and registers it with GObject on first request.
// Properties arrive through setProperty, which stores them in the instance and acts at once on
// position and window manager hints; hints set before the window is realized wait in the instance
// until realize() applies them. Size changes come in through configure(), which asks for a size
// within the limits when the window was given one outside them. The GtkWindow must stay the first
// member, since GObject and GTK use the same pointer for both types.
struct FormWindow {
    GtkWindow window;
    gint left;
    gint top;
    GdkRGBA colour;
    GdkRGBA fontColour;
    // GObject zeroes a new instance, so these flags start as FALSE and the values they guard count
    // only once a property was set.
    gboolean hasColour;
    gboolean hasFontColour;
    GdkWMDecoration decorations;
    GdkWMFunction functions;
    gboolean hasDecorations;
    gboolean hasFunctions;
    // A size outside the window's limits that the window manager gave it, after which the window
    // asked for its own once; -1 when none.
    gint imposedWidth;
    gint imposedHeight;
};

struct FormWindowClass {
    GtkWindowClass windowClass;
};

// Ids start at 1 because GObject reserves property id 0.
enum Property : guint { kLeft = 1, kTop, kColour, kFontColour, kDecorations, kFunctions };

// Set by classInit; the overrides below call GtkWindow's own handlers through it.
GtkWidgetClass* parentClass = nullptr;
guint createSignal = 0;

FormWindow* asFormWindow(gpointer instance) {
    return static_cast<FormWindow*>(instance);
}

// The window manager reads these hints from the X window, which exists only once realized.
void applyHints(FormWindow* self) {
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(self));
    if (window == nullptr) {
        return;
    }
    // Without a value set, no call is made and the toolkit's own hints stand.
    if (self->hasDecorations) {
        gdk_window_set_decorations(window, self->decorations);
    }
    if (self->hasFunctions) {
        gdk_window_set_functions(window, self->functions);
    }
}

void realize(GtkWidget* widget) {
    // The parent creates the GdkWindow, so it has to run before the hints are applied.
    parentClass->realize(widget);
    applyHints(asFormWindow(widget));
}

// Some window managers grant a resize asked from outside (`xdotool windowsize`) whatever the least
// and largest size the window asks to be kept within: twm, and i3 for a floating window. A window
// that is not resizable would keep a size that cuts its controls off. Given a size outside its
// limits, the window asks once for the nearest within them; a window manager that gives the same
// size again insists (a tiling one), and keeps it.
void keepWithinLimits(FormWindow* self, gint width, gint height) {
    const std::optional<SizeLimits> limits = askedSizeLimits(GTK_WIDGET(self));
    if (!limits) {
        return;
    }
    // With limits of 300 to 500, a width of 200 becomes 300 and one of 800 becomes 500. Should the
    // least exceed the largest, the outer max lets the least win.
    const gint wantedWidth = std::max(limits->leastWidth, std::min(width, limits->largestWidth));
    const gint wantedHeight =
        std::max(limits->leastHeight, std::min(height, limits->largestHeight));
    // An acceptable size forgets the imposed one, so the same bad size given later is answered
    // with one request again.
    if (wantedWidth == width && wantedHeight == height) {
        self->imposedWidth = self->imposedHeight = -1;
        return;
    }
    // The second event with the same size ends here; asking again would start an endless exchange
    // of resizes with the window manager.
    if (width == self->imposedWidth && height == self->imposedHeight) {
        return;
    }
    self->imposedWidth = width;
    self->imposedHeight = height;
    gdk_window_resize(gtk_widget_get_window(GTK_WIDGET(self)), wantedWidth, wantedHeight);
}

gboolean configure(GtkWidget* widget, GdkEventConfigure* event) {
    // GtkWindow does its own bookkeeping of the new size first, and its answer is what the caller
    // gets.
    const gboolean handled = parentClass->configure_event(widget, event);
    if (event->window == gtk_widget_get_window(widget)) {
        keepWithinLimits(asFormWindow(widget), event->width, event->height);
    }
    return handled;
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec) {
    FormWindow* self = asFormWindow(object);
    switch (id) {
        case kLeft:
        case kTop:
            (id == kLeft ? self->left : self->top) = g_value_get_int(value);
            // Both coordinates go into each move: setting left to 40 and then top to 30 moves to
            // (40, 0) first, then to (40, 30). The value is stored even where no move is made.
            if (windowsPlaceThemselves(gtk_widget_get_display(GTK_WIDGET(object)))) {
                gtk_window_move(GTK_WINDOW(object), self->left, self->top);
            }
            break;
        // A null colour clears the setting, and reading the property then gives null again.
        case kColour:
        case kFontColour: {
            // Kept for the form's style, which takes them when the form is built (text_style.hpp).
            const auto* colour = static_cast<const GdkRGBA*>(g_value_get_boxed(value));
            (id == kColour ? self->colour : self->fontColour) =
                colour != nullptr ? *colour : GdkRGBA{};
            (id == kColour ? self->hasColour : self->hasFontColour) =
                colour != nullptr ? TRUE : FALSE;
            break;
        }
        case kDecorations:
            self->decorations = static_cast<GdkWMDecoration>(g_value_get_flags(value));
            self->hasDecorations = TRUE;
            applyHints(self);
            break;
        case kFunctions:
            self->functions = static_cast<GdkWMFunction>(g_value_get_flags(value));
            self->hasFunctions = TRUE;
            applyHints(self);
            break;
        default:
            G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec) {
    const FormWindow* self = asFormWindow(object);
    switch (id) {
        case kLeft:
            g_value_set_int(value, self->left);
            break;
        case kTop:
            g_value_set_int(value, self->top);
            break;
        case kColour:
            g_value_set_boxed(value, self->hasColour != FALSE ? &self->colour : nullptr);
            break;
        case kFontColour:
            g_value_set_boxed(value, self->hasFontColour != FALSE ? &self->fontColour : nullptr);
            break;
        case kDecorations:
            g_value_set_flags(value, self->decorations);
            break;
        case kFunctions:
            g_value_set_flags(value, self->functions);
            break;
        default:
            G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void classInit(gpointer klass, gpointer /*data*/) {
    parentClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(klass));
    GObjectClass* objectClass = G_OBJECT_CLASS(klass);
    // These must be in place before the properties are installed, as GObject refuses a readable or
    // writable property without its accessor.
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    GTK_WIDGET_CLASS(klass)->realize = realize;
    GTK_WIDGET_CLASS(klass)->configure_event = configure;

    // None is a construct property, so setProperty does not run for defaults and the "has" flags
    // stay FALSE until a value is really given.
    const auto readWrite = static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(objectClass, kLeft,
                                    g_param_spec_int("left", "Left", "Left edge on the screen",
                                                     G_MININT, G_MAXINT, 0, readWrite));
    g_object_class_install_property(
        objectClass, kTop,
        g_param_spec_int("top", "Top", "Top edge on the screen", G_MININT, G_MAXINT, 0, readWrite));
    g_object_class_install_property(
        objectClass, kColour,
        g_param_spec_boxed("color", "Colour", "Background colour", GDK_TYPE_RGBA, readWrite));
    g_object_class_install_property(
        objectClass, kFontColour,
        g_param_spec_boxed("font-color", "Font colour", "Colour of the texts on the background",
                           GDK_TYPE_RGBA, readWrite));
    g_object_class_install_property(
        objectClass, kDecorations,
        g_param_spec_flags("decorations", "Decorations", "Decorations asked of the window manager",
                           GDK_TYPE_WM_DECORATION, GDK_DECOR_ALL, readWrite));
    g_object_class_install_property(
        objectClass, kFunctions,
        g_param_spec_flags("functions", "Functions", "Functions asked of the window manager",
                           GDK_TYPE_WM_FUNCTION, GDK_FUNC_ALL, readWrite));

    createSignal = g_signal_new("create", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr,
                                nullptr, g_cclosure_marshal_VOID__VOID, G_TYPE_NONE, 0);
}

void instanceInit(GTypeInstance* instance, gpointer /*klass*/) {
    FormWindow* self = asFormWindow(instance);
    // These match the defaults declared in classInit, so an unset property reads as its default.
    self->decorations = GDK_DECOR_ALL;
    self->functions = GDK_FUNC_ALL;
    // No window has a size of -1, so the first size outside the limits is never taken for a
    // repeated one.
    self->imposedWidth = self->imposedHeight = -1;
}

}  // namespace

GType formWindowType() {
    // The static registers the type once, however often this is called; classInit runs later, when
    // the class is first needed.
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_WINDOW, "FormWindow", sizeof(FormWindowClass), classInit, sizeof(FormWindow),
        instanceInit, static_cast<GTypeFlags>(0));
    return type;
}

// The window must be a FormWindow, whose class creation also sets createSignal. Handlers run
// before this returns.
void emitCreate(GtkWindow* window) {
    g_signal_emit(window, createSignal, 0);
}

}  // namespace forms
