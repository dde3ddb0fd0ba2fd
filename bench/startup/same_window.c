/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Kelmora's window written straight against GTK 3: the same 31 controls at the same places, in
 * the same fonts and colours, with the same title, position, background, focus, checked box,
 * keyboard order and accessible relations and descriptions. No builder, no description, no
 * tables: what this window costs the toolkit before any layer of ours. It carries the program's
 * icon as Kelmora does, and styles itself as Kelmora does: every control named after its id in
 * the description, and one style sheet for the screen with a rule for the form's background and
 * one for each control's text, and where the theme's check marks stand on no face of their own,
 * the theme's background under them. Keep all of it in step with window/Form1.ui and with the
 * colour rule of forms/text_style.hpp. */
#include <gtk/gtk.h>

static const char kCaption[] = "Kelmora V" KELMORA_VERSION " Linux \302\251 2026 Kelmora";
static const char kNotice[] =
    "Jegliche Verantwortung f\303\274r Fehler, oder Schaeden die durch Benutzung des Programms "
    "entstehen, lehnen wir ab. Mit der Benutzung des Programms erklaeren Sie sich hiermit "
    "einverstanden.";
static const char kMethod[] =
    "Die Berechnungen erfolgen durch einen der folgenden Messwerte, sowie der eingegebenen "
    "Temperaturen und des Brennstoffs.";

static const char* const kLossNames[] = {"Label13", "Label14", "Label15", "Label19"};
static const char* const kEfficiencyNames[] = {"Label16", "Label17", "Label18", "Label20"};
static const char* const kLossDescriptions[] = {"Abgasverlust Heizoel EL", "Abgasverlust Erdgas",
                                                "Abgasverlust Stadtgas",
                                                "Abgasverlust Propan-/Fl\303\274ssiggas"};
static const char* const kEfficiencyDescriptions[] = {
    "Wirkungsgrad Heizoel EL", "Wirkungsgrad Erdgas", "Wirkungsgrad Stadtgas",
    "Wirkungsgrad Propan-/Fl\303\274ssiggas"};

/* A font of the description as CSS, and the colour its text takes on the form's background:
 * the font's own, else the form's font colour. */
typedef struct {
    const char* font;
    const char* colour;
} Look;

static const Look kTitle = {
    "font-family: \"andale sans\"; font-size: 26pt; font-weight: bold; font-style: italic;",
    "#000000"};
static const Look kFreeware = {
    "font-family: \"Calibri\"; font-size: 27px; font-weight: bold; font-style: normal;", "#800000"};
static const Look kNormal = {
    "font-family: \"Calibri\"; font-size: 16px; font-weight: normal; font-style: normal;",
    "#000000"};
static const Look kButton = {
    "font-family: \"Calibri\"; font-size: 16px; font-weight: bold; font-style: italic;", "#000000"};
static const Look kMeasure = {
    "font-family: \"arial\"; font-size: 24px; font-weight: normal; font-style: normal;", "#000000"};
static const Look kSans = {
    "font-family: \"Sans\"; font-size: 24px; font-weight: normal; font-style: normal;", "#000000"};
static const Look kHeading = {
    "font-family: \"arial\"; font-size: 20pt; font-weight: normal; font-style: normal;", "#000000"};

static GtkWidget* client;
static GtkWidget* window;
static GString* sheet; /* the window's style sheet, loaded once all controls have their rules */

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

/* GTK 3 draws a widget without emitting "draw" while no handler is connected to it, so a hook on
 * the signal would never run: a handler of the window's own notes its first frame, drawn with all
 * its children, and goes. */
static gulong firstDrawHandler;

static gboolean firstDraw(GtkWidget* drawn, cairo_t* cairo, gpointer unused) {
    (void)cairo;
    (void)unused;
    g_signal_handler_disconnect(drawn, firstDrawHandler);
    g_idle_add_full(G_PRIORITY_LOW, setIconWhenIdle, NULL, NULL);
    return FALSE;
}

/* A text drawn on the form's background (a label, a check box's caption) takes the look's
 * colour; an entry's text and a button's caption lie on a face the theme paints, light or dark,
 * and keep the theme's colour. */
static void styleText(const char* selector, const Look* look, gboolean onBackground) {
    g_string_append_printf(sheet, "%s { %s", selector, look->font);
    if (onBackground) {
        g_string_append_printf(sheet, " color: %s;", look->colour);
    }
    g_string_append(sheet, " }\n");
}

static GtkWidget* place(GtkWidget* widget, const char* name, int x, int y, int width, int height) {
    gtk_widget_set_name(widget, name);
    if (width > 0) {
        gtk_widget_set_size_request(widget, width, height);
    }
    gtk_fixed_put(GTK_FIXED(client), widget, x, y);
    return widget;
}

static GtkWidget* label(const char* name, const char* text, const Look* look, int x, int y) {
    char selector[16];
    g_snprintf(selector, sizeof selector, "#%s", name);
    styleText(selector, look, TRUE);
    return place(gtk_label_new(text), name, x, y, 0, 0);
}

static GtkWidget* centred(const char* name, const char* text, const Look* look, int x, int y) {
    GtkWidget* widget = label(name, text, look, x, y);
    gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
    return widget;
}

/* A label of a given size with its text at its top left. A size request is only its least size;
 * its natural width would still be its whole text on one line, and the client area, which takes
 * its children's natural widths, would widen the window past the design by it. With no width in
 * characters natural to it, the given width is. */
static void sizedAtTopLeft(GtkWidget* widget, int width, int height) {
    gtk_label_set_xalign(GTK_LABEL(widget), 0);
    gtk_label_set_yalign(GTK_LABEL(widget), 0);
    gtk_label_set_max_width_chars(GTK_LABEL(widget), 0);
    gtk_widget_set_size_request(widget, width, height);
}

/* A result label: empty until a calculation, fixed in size, text at its top left, cut with an
 * ellipsis where it does not fit. */
static void field(const char* name, int x, int y, int width, const char* description) {
    GtkWidget* widget = label(name, NULL, &kNormal, x, y);
    sizedAtTopLeft(widget, width, 29);
    gtk_label_set_ellipsize(GTK_LABEL(widget), PANGO_ELLIPSIZE_END);
    atk_object_set_description(gtk_widget_get_accessible(widget), description);
}

/* An entry of the design's size. The theme's least size (Adwaita: 34 rows by 150 columns) would
 * outgrow it: its minimum height and its padding above and below go, and so does its width in
 * characters. */
static GtkWidget* entry(const char* name, int x, int y) {
    GtkWidget* widget = gtk_entry_new();
    gtk_entry_set_width_chars(GTK_ENTRY(widget), 0);
    g_string_append_printf(sheet, "#%s { %s min-height: 0; padding-top: 0; padding-bottom: 0; }\n",
                           name, kNormal.font);
    return place(widget, name, x, y, 67, 28);
}

/* A measured value: its caption above its entry, each the other's accessible label. */
static GtkWidget* measured(const char* labelName, const char* caption, const Look* captionLook,
                           const char* name, int x) {
    GtkWidget* label = centred(labelName, caption, captionLook, x, 160);
    GtkWidget* widget = entry(name, x, 192);
    AtkObject* labelAccessible = gtk_widget_get_accessible(label);
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    atk_object_add_relationship(labelAccessible, ATK_RELATION_LABEL_FOR, accessible);
    atk_object_add_relationship(accessible, ATK_RELATION_LABELLED_BY, labelAccessible);
    atk_object_set_name(accessible, caption);
    return widget;
}

/* A button or check box: its caption is the label inside it. */
static GtkWidget* captioned(GtkWidget* widget, const char* name, const Look* look,
                            gboolean onBackground, int x, int y, int width, int height) {
    char selector[24];
    g_snprintf(selector, sizeof selector, "#%s label", name);
    styleText(selector, look, onBackground);
    return place(widget, name, x, y, width, height);
}

/* Whether the theme draws a check box's mark straight on the background, checked or not; then
 * the mark stands on the theme's background colour, under the mark only, as Kelmora's check boxes
 * do. Asked of an indicator styled by the theme alone, as Kelmora asks. */
static gboolean indicatorsHaveNoFace(void) {
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    gtk_widget_path_iter_set_object_name(path, -1, "window");
    gtk_widget_path_append_type(path, GTK_TYPE_CHECK_BUTTON);
    gtk_widget_path_iter_set_object_name(path, -1, "checkbutton");
    gtk_widget_path_append_type(path, G_TYPE_NONE);
    gtk_widget_path_iter_set_object_name(path, -1, "check");
    GtkStyleContext* context = gtk_style_context_new();
    gtk_style_context_set_screen(context, gdk_screen_get_default());
    gtk_style_context_set_path(context, path);
    gtk_widget_path_unref(path);
    gboolean noFace = TRUE;
    const GtkStateFlags states[] = {GTK_STATE_FLAG_NORMAL, GTK_STATE_FLAG_CHECKED};
    for (int state = 0; state < 2; ++state) {
        GdkRGBA* colour = NULL;
        gtk_style_context_set_state(context, states[state]);
        gtk_style_context_get(context, states[state], "background-color", &colour, NULL);
        noFace = noFace && colour != NULL && colour->alpha == 0.0;
        gdk_rgba_free(colour);
    }
    g_object_unref(context);
    return noFace;
}

static GtkWidget* checkBox(const char* name, const char* caption, int y, int width) {
    return captioned(gtk_check_button_new_with_label(caption), name, &kNormal, TRUE, 168, y, width,
                     21);
}

static GtkWidget* button(const char* name, const char* caption, int x) {
    return captioned(gtk_button_new_with_label(caption), name, &kButton, FALSE, x, 496, 134, 43);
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

/* Tab and Shift+Tab go through the description's keyboard order, not the toolkit's, which goes
 * by place. Past either end the focus leaves the client area, and the window wraps it round; the
 * toolkit's own handler must not run then, or it would go on in its order from the last control.
 * The arrow keys keep the toolkit's handling. */
static gboolean focusInTabOrder(GtkWidget* container, GtkDirectionType direction, gpointer order) {
    if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD) {
        return FALSE;
    }
    GtkWidget** controls = order;
    int count = 0;
    while (controls[count] != NULL) {
        ++count;
    }
    const int step = direction == GTK_DIR_TAB_FORWARD ? 1 : -1;
    const GtkWidget* focused = gtk_container_get_focus_child(GTK_CONTAINER(container));
    int at = step > 0 ? 0 : count - 1;
    for (int i = 0; i < count; ++i) {
        if (controls[i] == focused) {
            at = i; /* asked first: a control with parts moves on among them, any other declines */
        }
    }
    for (; at >= 0 && at < count; at += step) {
        if (gtk_widget_child_focus(controls[at], direction)) {
            return TRUE;
        }
    }
    g_signal_stop_emission_by_name(container, "focus");
    return FALSE;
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
    static GtkWidget* tabOrder[12];
    GtkWidget* notice;
    GtkWidget* edits[5];
    GtkCssProvider* style;
    GError* error = NULL;

    gtk_init(&argc, &argv);
    sheet = g_string_new("#Form1 { background-color: #a6caf0; background-image: none; }\n");

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window, "Form1");
    gtk_window_set_title(GTK_WINDOW(window), kCaption);
    gtk_window_move(GTK_WINDOW(window), 150, 143);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "realize", G_CALLBACK(realized), NULL);
    firstDrawHandler = g_signal_connect_after(window, "draw", G_CALLBACK(firstDraw), NULL);
    g_signal_connect(window, "delete-event", G_CALLBACK(gtk_main_quit), NULL);
    client = gtk_fixed_new();
    gtk_widget_set_name(client, "ClientArea");
    gtk_widget_set_size_request(client, 979, 570);
    gtk_container_add(GTK_CONTAINER(window), client);

    centred("Label1", kCaption, &kTitle, 161, 16);
    centred("Label2", "Freeware", &kFreeware, 392, 56);
    notice = label("Label3", kNotice, &kNormal, 112, 80);
    gtk_label_set_line_wrap(GTK_LABEL(notice), TRUE);
    sizedAtTopLeft(notice, 744, 40);
    label("Label4", kMethod, &kNormal, 112, 128);

    edits[0] = measured("Label5", "CO%", &kMeasure, "Edit1", 168);
    edits[1] = measured("Label6", "CO2%", &kMeasure, "Edit2", 274);
    edits[2] = measured("Label7", "O2%", &kMeasure, "Edit3", 410);
    edits[3] = measured("Label8", "Abgas \302\260C", &kSans, "Edit4", 528);
    edits[4] = measured("Label9", "Luft \302\260C", &kMeasure, "Edit5", 690);

    label("Label10", "Brennstoff?", &kHeading, 168, 248);
    label("Label11", "Abgasverlust", &kHeading, 367, 248);
    label("Label12", "Wirkungsgrad", &kHeading, 608, 248);

    boxes[0] = checkBox("CheckBox1", "Heizoel EL", 304, 91);
    boxes[1] = checkBox("CheckBox2", "Erdgas", 352, 66);
    boxes[2] = checkBox("CheckBox3", "Stadtgas", 400, 78);
    boxes[3] = checkBox("CheckBox4", "Propan-/Fl\303\274ssiggas", 448, 144);
    for (int row = 0; row < 4; ++row) {
        field(kLossNames[row], 367, 296 + 48 * row, 129, kLossDescriptions[row]);
        field(kEfficiencyNames[row], 608, 296 + 48 * row, 133, kEfficiencyDescriptions[row]);
        g_signal_connect(boxes[row], "toggled", G_CALLBACK(checkBoxToggled), boxes);
    }

    GtkWidget* calculate = button("Button1", "Berechnen", 154);
    GtkWidget* quit = button("Button2", "Beenden", 690);
    g_signal_connect(quit, "clicked", G_CALLBACK(gtk_main_quit), NULL);

    for (int edit = 0; edit < 5; ++edit) {
        tabOrder[edit] = edits[edit];
    }
    tabOrder[5] = boxes[0];
    tabOrder[6] = boxes[1];
    tabOrder[7] = boxes[2];
    tabOrder[8] = calculate;
    tabOrder[9] = quit;
    tabOrder[10] = boxes[3];
    g_signal_connect(client, "focus", G_CALLBACK(focusInTabOrder), tabOrder);

    if (indicatorsHaveNoFace()) {
        for (int row = 0; row < 4; ++row) {
            g_string_append_printf(sheet,
                                   "#Form1 #%s check { background-color: @theme_bg_color; "
                                   "background-clip: content-box; }\n",
                                   gtk_widget_get_name(boxes[row]));
        }
    }
    style = gtk_css_provider_new();
    if (!gtk_css_provider_load_from_data(style, sheet->str, (gssize)sheet->len, &error)) {
        g_printerr("same_window_in_c: its style sheet: %s\n", error->message);
        return 1;
    }
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(style),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(style);
    g_string_free(sheet, TRUE);

    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(boxes[0]), TRUE);
    gtk_widget_grab_focus(edits[0]);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
