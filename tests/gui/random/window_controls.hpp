// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <string>

#include "forms/application.hpp"
#include "tests/gui/random/window_model.hpp"

namespace randomrun {

// The controls of the running window, found by their names in its description.
struct WindowControls {
    GtkWidget* form = nullptr;
    std::array<GtkWidget*, kEdits> edits{};
    std::array<GtkWidget*, kFuels> boxes{};
    std::array<GtkWidget*, kFuels> loss{};
    std::array<GtkWidget*, kFuels> efficiency{};
    GtkWidget* berechnen = nullptr;
    GtkWidget* beenden = nullptr;
};

WindowControls findControls(GtkWidget* form);

const char* editName(std::size_t edit);
const char* boxName(std::size_t box);

// The first way in which the window differs from what it must be, or "" when there is none:
// alive (mapped on the X server, the loop running, no dialog left over), at most one fuel box
// checked, only result texts in the result labels, and entries, boxes, rows and INDEX exactly
// as the model says.
std::string violation(const WindowControls& window, const WindowModel& model,
                      const forms::Application& app);

}  // namespace randomrun
