/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The floor for start-up with this toolkit: a GTK 3 window of Kelmora's size with one label. */
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bare");
    gtk_window_set_default_size(GTK_WINDOW(window), 979, 570);
    gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Kelmora"));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
