// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/builder_log.hpp"

#include <gtk/gtk.h>

#include <cstring>

namespace forms {
namespace {

constexpr auto kLevels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL |
                                                     G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
constexpr const char* kDomains[] = {"Gtk", "GLib-GObject"};

// The warnings being collected now; nullptr while no log collects.
std::vector<std::string>* collecting = nullptr;

void collect(std::vector<std::string>& warnings, const gchar* message) {
    try {
        warnings.emplace_back(message == nullptr ? "" : message);
    } catch (...) {
        // Running out of memory while logging: the warning is lost, the caller goes on.
    }
}

void collectLogged(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* message,
                   gpointer warnings) {
    collect(*static_cast<std::vector<std::string>*>(warnings), message);
}

bool isCollected(const GLogField* fields, gsize count, GLogLevelFlags level) {
    if ((level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) == 0) {
        return false;
    }
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0 && fields[i].length < 0) {
            for (const char* domain : kDomains) {
                if (std::strcmp(static_cast<const char*>(fields[i].value), domain) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The toolkit logs most of its warnings structured, past the handlers of g_log_set_handler: they
// reach the process's one writer, which hands them on to GLib's own unless a log collects.
GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count,
                       gpointer /*unused*/) {
    if (collecting != nullptr && isCollected(fields, count, level)) {
        for (gsize i = 0; i < count; ++i) {
            if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0) {
                collect(*collecting, static_cast<const gchar*>(fields[i].value));
            }
        }
        return G_LOG_WRITER_HANDLED;
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

void installWriter() {
    static const bool installed = [] {
        g_log_set_writer_func(write, nullptr, nullptr);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace

BuilderLog::BuilderLog() {
    installWriter();
    previous_ = collecting;
    collecting = &warnings_;
    gtkHandler_ = g_log_set_handler(kDomains[0], kLevels, collectLogged, &warnings_);
    gobjectHandler_ = g_log_set_handler(kDomains[1], kLevels, collectLogged, &warnings_);
}

BuilderLog::~BuilderLog() {
    g_log_remove_handler(kDomains[0], gtkHandler_);
    g_log_remove_handler(kDomains[1], gobjectHandler_);
    collecting = previous_;
}

}  // namespace forms
