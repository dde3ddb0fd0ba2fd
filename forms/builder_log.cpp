// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/builder_log.hpp"

#include <gtk/gtk.h>

namespace forms {
namespace {

constexpr auto kLevels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL |
                                                     G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);

void collect(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* message,
             gpointer warnings) {
    try {
        static_cast<std::vector<std::string>*>(warnings)->emplace_back(message);
    } catch (...) {
        // Running out of memory while logging: the warning is lost, the caller goes on.
    }
}

}  // namespace

BuilderLog::BuilderLog() {
    gtkHandler_ = g_log_set_handler("Gtk", kLevels, collect, &warnings_);
    gobjectHandler_ = g_log_set_handler("GLib-GObject", kLevels, collect, &warnings_);
}

BuilderLog::~BuilderLog() {
    g_log_remove_handler("Gtk", gtkHandler_);
    g_log_remove_handler("GLib-GObject", gobjectHandler_);
}

}  // namespace forms
