// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/least_size.hpp"

#include <string>
#include <utility>

#include "forms/builder_objects.hpp"

namespace forms {

void applyLeastSizes(GtkBuilder* builder, FormStyle& style) {
    std::string rules;
    forEachWidget(builder, [&rules, &style](GtkWidget* widget) {
        gint width = -1;
        gint height = -1;
        gtk_widget_get_size_request(widget, &width, &height);
        if (GTK_IS_LABEL(widget) && width > 0) {
            // A label that keeps its width wraps or ends its text within it; where it would ask
            // for its whole text on one line, the window would grow to hold that line.
            gtk_label_set_max_width_chars(GTK_LABEL(widget), 0);
            return;
        }
        if (!GTK_IS_ENTRY(widget)) {
            return;
        }
        if (width > 0) {
            // An entry without a width in characters asks for room for many.
            gtk_entry_set_width_chars(GTK_ENTRY(widget), 0);
            rules += style.selectorOf(widget) + " { min-width: 0; }\n";
        }
        if (height > 0) {
            rules += style.selectorOf(widget) +
                     " { min-height: 0; padding-top: 0; padding-bottom: 0; }\n";
        }
    });
    style.setRules("least sizes", std::move(rules));
}

}  // namespace forms
