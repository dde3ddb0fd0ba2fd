// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib.h>

#include <string>
#include <vector>

namespace forms {

// Collects the warnings GTK and GObject log while it lives, whether logged the old way or
// structured. GtkBuilder only warns about some
// faults of a description, such as an unknown property; collected, they can stop the start.
class BuilderLog {
public:
    BuilderLog();
    ~BuilderLog();
    BuilderLog(const BuilderLog&) = delete;
    BuilderLog& operator=(const BuilderLog&) = delete;

    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    std::vector<std::string> warnings_;
    std::vector<std::string>* previous_ = nullptr;  // an outer log's, collecting again after this
    guint gtkHandler_ = 0;
    guint gobjectHandler_ = 0;
};

}  // namespace forms
