/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Kelmora's window written straight against GTK 2: the same 31 controls at the same places, in
 * the same fonts and colours, with the same title, position, background, focus, checked box,
 * keyboard order and accessible relations and descriptions. No builder, no description, no
 * tables: what this window costs the toolkit before any layer of ours. It carries the program's
 * icon as Kelmora does. The Pango descriptions are the ones Kelmora's stored fonts translate to;
 * keep all of it in step with window/Form1.ui and with the colour rule of
 * forms/text_style.hpp. */
#include <gtk/gtk.h>

static const char kCaption[] = "Kelmora V" KELMORA_VERSION " Linux \302\251 2026 Kelmora";
static const char kNotice[] =
    "Jegliche Verantwortung f\303\274r Fehler, oder Schaeden die durch Benutzung des Programms "
    "entstehen, lehnen wir ab. Mit der Benutzung des Programms erklaeren Sie sich hiermit "
    "einverstanden.";
static const char kMethod[] =
    "Die Berechnungen erfolgen durch einen der folgenden Messwerte, sowie der eingegebenen "
    "Temperaturen und des Brennstoffs.";

static const char* const kLossDescriptions[] = {"Abgasverlust Heizoel EL", "Abgasverlust Erdgas",
                                                "Abgasverlust Stadtgas",
                                                "Abgasverlust Propan-/Fl\303\274ssiggas"};
static const char* const kEfficiencyDescriptions[] = {
    "Wirkungsgrad Heizoel EL", "Wirkungsgrad Erdgas", "Wirkungsgrad Stadtgas",
    "Wirkungsgrad Propan-/Fl\303\274ssiggas"};

typedef struct {
    PangoFontDescription* font;
    GdkColor colour;
    gboolean hasColour;
} Look;

static GtkWidget* client;
static GtkWidget* window;

/* The program's icon for every window: the icon theme's, else the PNG files beside the sources
 * (Kelmora decodes the same files compiled into it). */
static void setIcon(void) {
    static const int sizes[] = {16, 24, 32, 48, 64, 128};
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    GList* icons = NULL;
    const gboolean themed = gtk_icon_theme_has_icon(theme, KELMORA_ICON_NAME);
    for (unsigned i = 0; i < G_N_ELEMENTS(sizes); ++i) {
        GdkPixbuf* icon = NULL;
        if (themed) {
            icon = gtk_icon_theme_load_icon(theme, KELMORA_ICON_NAME, sizes[i],
                                            GTK_ICON_LOOKUP_NO_SVG, NULL);
        } else {
            char* path = g_strdup_printf("%s/%dx%d/apps/%s.png", KELMORA_ICON_DIR, sizes[i],
                                         sizes[i], KELMORA_ICON_NAME);
            icon = gdk_pixbuf_new_from_file(path, NULL);
            g_free(path);
        }
        if (icon != NULL) {
            icons = g_list_append(icons, icon);
        }
    }
    gtk_window_set_default_icon_list(icons);
    gtk_window_set_icon_list(GTK_WINDOW(window), icons); /* realized before the default came */
    g_list_free_full(icons, g_object_unref);
}

/* As Kelmora does, the icon comes once the first frame has been drawn and sent. */
static gboolean setIconWhenIdle(gpointer unused) {
    (void)unused;
    gdk_display_flush(gdk_display_get_default());
    setIcon();
    return FALSE;
}

static gboolean firstExpose(GSignalInvocationHint* hint, guint count, const GValue* params,
                            gpointer unused) {
    (void)hint;
    (void)count;
    (void)params;
    (void)unused;
    g_idle_add_full(G_PRIORITY_LOW, setIconWhenIdle, NULL, NULL);
    return FALSE;
}

static void makeLook(Look* look, const char* font, const char* colour) {
    look->font = pango_font_description_from_string(font);
    look->hasColour = colour != NULL && gdk_color_parse(colour, &look->colour);
}

/* Texts on the window's background keep their colour when checked (the active state) too;
 * entries and buttons are given no colour, their text takes the theme's colour for its face. */
static void applyLook(GtkWidget* widget, const Look* look) {
    gtk_widget_modify_font(widget, look->font);
    if (look->hasColour) {
        gtk_widget_modify_fg(widget, GTK_STATE_NORMAL, &look->colour);
        gtk_widget_modify_text(widget, GTK_STATE_NORMAL, &look->colour);
        gtk_widget_modify_fg(widget, GTK_STATE_ACTIVE, &look->colour);
        gtk_widget_modify_text(widget, GTK_STATE_ACTIVE, &look->colour);
    }
}

static GtkWidget* place(GtkWidget* widget, int x, int y, int width, int height) {
    if (width > 0) {
        gtk_widget_set_size_request(widget, width, height);
    }
    gtk_fixed_put(GTK_FIXED(client), widget, x, y);
    return widget;
}

static GtkWidget* label(const char* text, const Look* look, int x, int y) {
    GtkWidget* widget = gtk_label_new(text);
    applyLook(widget, look);
    return place(widget, x, y, 0, 0);
}

static GtkWidget* centred(const char* text, const Look* look, int x, int y) {
    GtkWidget* widget = label(text, look, x, y);
    gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
    return widget;
}

/* A result label: empty until a calculation, fixed in size, text at its top left. */
static void field(const Look* look, int x, int y, int width, const char* description) {
    GtkWidget* widget = gtk_label_new(NULL);
    gtk_misc_set_alignment(GTK_MISC(widget), 0, 0);
    applyLook(widget, look);
    atk_object_set_description(gtk_widget_get_accessible(widget), description);
    place(widget, x, y, width, 29);
}

/* A measured value: its caption above its entry, each the other's accessible label. */
static GtkWidget* measured(const char* caption, const Look* captionLook, const Look* look, int x) {
    GtkWidget* label = centred(caption, captionLook, x, 160);
    GtkWidget* widget = gtk_entry_new();
    AtkObject* labelAccessible = gtk_widget_get_accessible(label);
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    atk_object_add_relationship(labelAccessible, ATK_RELATION_LABEL_FOR, accessible);
    atk_object_add_relationship(accessible, ATK_RELATION_LABELLED_BY, labelAccessible);
    atk_object_set_name(accessible, caption);
    applyLook(widget, look);
    return place(widget, x, 192, 67, 28);
}

static GtkWidget* captioned(GtkWidget* widget, const Look* look, int x, int y, int width,
                            int height) {
    applyLook(gtk_bin_get_child(GTK_BIN(widget)), look);
    return place(widget, x, y, width, height);
}

static void checkBoxToggled(GtkToggleButton* box, gpointer boxes) {
    if (gtk_toggle_button_get_active(box)) {
        for (GtkWidget** other = boxes; *other != NULL; ++other) {
            if (*other != GTK_WIDGET(box)) {
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(*other), FALSE);
            }
        }
    }
}

static void realized(GtkWidget* window, gpointer unused) {
    (void)unused;
    gdk_window_set_decorations(gtk_widget_get_window(window),
                               GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MINIMIZE);
    gdk_window_set_functions(gtk_widget_get_window(window),
                             GDK_FUNC_MOVE | GDK_FUNC_MINIMIZE | GDK_FUNC_CLOSE);
}

int main(int argc, char** argv) {
    static GtkWidget* boxes[5];
    Look title, freeware, normal, onFace, button, measure, sans, heading;
    GdkColor background;
    GtkWidget* notice;
    GtkWidget* edits[5];
    GtkWidget* calculate;
    GtkWidget* quit;
    GList* chain = NULL;

    gtk_init(&argc, &argv);
    g_type_class_ref(GTK_TYPE_WIDGET); /* the signal exists once the class does */
    g_signal_add_emission_hook(g_signal_lookup("expose-event", GTK_TYPE_WIDGET), 0, firstExpose,
                               NULL, NULL);
    makeLook(&title, "andale sans Bold Italic 26", "#000000");
    makeLook(&freeware, "Calibri Bold 27px", "#800000");
    makeLook(&normal, "Calibri 16px", "#000000");
    makeLook(&onFace, "Calibri 16px", NULL);
    makeLook(&button, "Calibri Bold Italic 16px", NULL);
    makeLook(&measure, "arial Medium 24px", "#000000");
    makeLook(&sans, "Sans 24px", "#000000");
    makeLook(&heading, "arial Medium 20", "#000000");

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), kCaption);
    gtk_window_move(GTK_WINDOW(window), 150, 143);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    gdk_color_parse("#a6caf0", &background);
    gtk_widget_modify_bg(window, GTK_STATE_NORMAL, &background);
    g_signal_connect(window, "realize", G_CALLBACK(realized), NULL);
    g_signal_connect(window, "delete-event", G_CALLBACK(gtk_main_quit), NULL);
    client = gtk_fixed_new();
    gtk_widget_set_size_request(client, 979, 570);
    gtk_container_add(GTK_CONTAINER(window), client);

    centred(kCaption, &title, 161, 16);
    centred("Freeware", &freeware, 392, 56);
    notice = label(kNotice, &normal, 112, 80);
    gtk_label_set_line_wrap(GTK_LABEL(notice), TRUE);
    gtk_misc_set_alignment(GTK_MISC(notice), 0, 0);
    gtk_widget_set_size_request(notice, 744, 40);
    label(kMethod, &normal, 112, 128);

    edits[0] = measured("CO%", &measure, &onFace, 168);
    edits[1] = measured("CO2%", &measure, &onFace, 274);
    edits[2] = measured("O2%", &measure, &onFace, 410);
    edits[3] = measured("Abgas \302\260C", &sans, &onFace, 528);
    edits[4] = measured("Luft \302\260C", &measure, &onFace, 690);

    label("Brennstoff?", &heading, 168, 248);
    label("Abgasverlust", &heading, 367, 248);
    label("Wirkungsgrad", &heading, 608, 248);

    boxes[0] = captioned(gtk_check_button_new_with_label("Heizoel EL"), &normal, 168, 304, 91, 21);
    boxes[1] = captioned(gtk_check_button_new_with_label("Erdgas"), &normal, 168, 352, 66, 21);
    boxes[2] = captioned(gtk_check_button_new_with_label("Stadtgas"), &normal, 168, 400, 78, 21);
    boxes[3] = captioned(gtk_check_button_new_with_label("Propan-/Fl\303\274ssiggas"), &normal, 168,
                         448, 144, 21);
    for (int row = 0; row < 4; ++row) {
        field(&normal, 367, 296 + 48 * row, 129, kLossDescriptions[row]);
        field(&normal, 608, 296 + 48 * row, 133, kEfficiencyDescriptions[row]);
        g_signal_connect(boxes[row], "toggled", G_CALLBACK(checkBoxToggled), boxes);
    }

    calculate = captioned(gtk_button_new_with_label("Berechnen"), &button, 154, 496, 134, 43);
    quit = captioned(gtk_button_new_with_label("Beenden"), &button, 690, 496, 134, 43);
    g_signal_connect(quit, "clicked", G_CALLBACK(gtk_main_quit), NULL);

    for (int edit = 4; edit >= 0; --edit) {
        chain = g_list_prepend(chain, edits[edit]);
    }
    chain = g_list_append(chain, boxes[0]);
    chain = g_list_append(chain, boxes[1]);
    chain = g_list_append(chain, boxes[2]);
    chain = g_list_append(chain, calculate);
    chain = g_list_append(chain, quit);
    chain = g_list_append(chain, boxes[3]);
    gtk_container_set_focus_chain(GTK_CONTAINER(client), chain);
    g_list_free(chain);

    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(boxes[0]), TRUE);
    gtk_widget_grab_focus(edits[0]);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
