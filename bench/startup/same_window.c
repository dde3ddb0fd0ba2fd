/* Kelmora's window written straight against GTK 2: the same 31 controls at the same places, in
 * the same fonts and colours, with the same title, position, background, focus and checked box.
 * No builder, no description, no tables: what this window costs the toolkit before any layer of
 * ours. The Pango descriptions are the ones Kelmora's stored fonts translate to; keep them in step
 * with window/Form1.ui. */
#include <gtk/gtk.h>

static const char kNotice[] =
    "Jegliche Verantwortung f\303\274r Fehler, oder Schaeden die durch Benutzung des Programms "
    "entstehen, lehnen wir ab. Mit der Benutzung des Programms erklaeren Sie sich hiermit "
    "einverstanden.";
static const char kMethod[] =
    "Die Berechnungen erfolgen durch einen der folgenden Messwerte, sowie der eingegebenen "
    "Temperaturen und des Brennstoffs.";

typedef struct {
    PangoFontDescription* font;
    GdkColor colour;
    gboolean hasColour;
} Look;

static GtkWidget* client;

static void makeLook(Look* look, const char* font, const char* colour) {
    look->font = pango_font_description_from_string(font);
    look->hasColour = colour != NULL && gdk_color_parse(colour, &look->colour);
}

static void applyLook(GtkWidget* widget, const Look* look) {
    gtk_widget_modify_font(widget, look->font);
    if (look->hasColour) {
        gtk_widget_modify_fg(widget, GTK_STATE_NORMAL, &look->colour);
        gtk_widget_modify_text(widget, GTK_STATE_NORMAL, &look->colour);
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
static GtkWidget* field(const Look* look, int x, int y, int width) {
    GtkWidget* widget = gtk_label_new(NULL);
    gtk_misc_set_alignment(GTK_MISC(widget), 0, 0);
    applyLook(widget, look);
    return place(widget, x, y, width, 29);
}

static GtkWidget* entry(const Look* look, int x) {
    GtkWidget* widget = gtk_entry_new();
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
    Look title, freeware, normal, button, measure, sans, heading;
    GdkColor background;
    GtkWidget* window;
    GtkWidget* notice;
    GtkWidget* edit1;

    gtk_init(&argc, &argv);
    makeLook(&title, "andale sans Bold Italic 26", NULL);
    makeLook(&freeware, "Calibri Bold 27px", "#800000");
    makeLook(&normal, "Calibri 16px", "#000000");
    makeLook(&button, "Calibri Bold Italic 16px", "#000000");
    makeLook(&measure, "arial Medium 24px", NULL);
    makeLook(&sans, "Sans 24px", NULL);
    makeLook(&heading, "arial Medium 20", NULL);

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Kelmora V1.6 Linux \302\251 2026 Kelmora");
    gtk_window_move(GTK_WINDOW(window), 150, 143);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    gdk_color_parse("#a6caf0", &background);
    gtk_widget_modify_bg(window, GTK_STATE_NORMAL, &background);
    g_signal_connect(window, "realize", G_CALLBACK(realized), NULL);
    g_signal_connect(window, "delete-event", G_CALLBACK(gtk_main_quit), NULL);
    client = gtk_fixed_new();
    gtk_widget_set_size_request(client, 979, 570);
    gtk_container_add(GTK_CONTAINER(window), client);

    centred("Kelmora V1.6 Linux \302\251 2026 Kelmora", &title, 161, 16);
    centred("Freeware", &freeware, 392, 56);
    notice = label(kNotice, &normal, 112, 80);
    gtk_label_set_line_wrap(GTK_LABEL(notice), TRUE);
    gtk_misc_set_alignment(GTK_MISC(notice), 0, 0);
    gtk_widget_set_size_request(notice, 744, 40);
    label(kMethod, &normal, 112, 128);

    centred("CO%", &measure, 168, 160);
    centred("CO2%", &measure, 274, 160);
    centred("O2%", &measure, 410, 160);
    centred("Abgas \302\260C", &sans, 528, 160);
    centred("Luft \302\260C", &measure, 690, 160);
    edit1 = entry(&normal, 168);
    entry(&normal, 274);
    entry(&normal, 410);
    entry(&normal, 528);
    entry(&normal, 690);

    label("Brennstoff?", &heading, 168, 248);
    label("Abgasverlust", &heading, 367, 248);
    label("Wirkungsgrad", &heading, 608, 248);

    boxes[0] = captioned(gtk_check_button_new_with_label("Heizoel EL"), &normal, 168, 304, 91, 21);
    boxes[1] = captioned(gtk_check_button_new_with_label("Erdgas"), &normal, 168, 352, 66, 21);
    boxes[2] = captioned(gtk_check_button_new_with_label("Stadtgas"), &normal, 168, 400, 78, 21);
    boxes[3] = captioned(gtk_check_button_new_with_label("Propan-/Fl\303\274ssiggas"), &normal, 168,
                         448, 144, 21);
    for (int row = 0; row < 4; ++row) {
        field(&normal, 367, 296 + 48 * row, 129);
        field(&normal, 608, 296 + 48 * row, 133);
        g_signal_connect(boxes[row], "toggled", G_CALLBACK(checkBoxToggled), boxes);
    }

    captioned(gtk_button_new_with_label("Berechnen"), &button, 154, 496, 134, 43);
    g_signal_connect(captioned(gtk_button_new_with_label("Beenden"), &button, 690, 496, 134, 43),
                     "clicked", G_CALLBACK(gtk_main_quit), NULL);

    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(boxes[0]), TRUE);
    gtk_widget_grab_focus(edit1);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
