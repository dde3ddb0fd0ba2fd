// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/random/window_controls.hpp"

#include "tests/gui/random/random_texts.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "window/tform1.hpp"

namespace randomrun {
namespace {

// Finds the controls of the running form by name and compares what they show with the WindowModel.
// An entry or fuel has the same position in the names, the widget arrays and the model, so one
// index serves them all. violation reads the live widgets on every call, keeps nothing between
// calls and returns the first difference it meets, put into words.
constexpr std::array<const char*, kEdits> kEditNames{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
// The loops below index kFuelRows up to kFuels, so a differing count must stop the build.
static_assert(guitest::kFuelRows.size() == kFuels);

template <std::size_t N>
std::array<GtkWidget*, N> find(GtkWidget* form, const std::array<const char*, N>& names) {
    std::array<GtkWidget*, N> widgets{};
    for (std::size_t i = 0; i < N; ++i) {
        widgets[i] = guitest::findWidget(form, names[i]);
    }
    return widgets;
}

std::string labelText(GtkWidget* label) {
    return gtk_label_get_text(GTK_LABEL(label));
}

std::string boxesShown(const std::array<bool, kFuels>& boxes) {
    std::string shown;
    for (const bool checked : boxes) {
        shown += checked ? '1' : '0';
    }
    return shown;
}

// The form is checked before the value, so a malformed text is reported as such even if the model
// holds the same one. Empty passes the form check, for a row without a result: "7.18" lacks its
// "%" and is no result text, while "7.18%" is compared with the expected text.
std::string resultRowViolation(const char* name, const std::string& shown,
                               const std::string& expected) {
    if (!shown.empty() && !isResultText(shown)) {
        return std::string(name) + " shows " + printable(shown) + ", which is no result text";
    }
    if (shown != expected) {
        return std::string(name) + " shows " + mismatch(shown, expected);
    }
    return {};
}

}  // namespace

// `edit` must be below kEdits, as it is not checked here.
const char* editName(std::size_t edit) {
    return kEditNames[edit];
}

const char* boxName(std::size_t box) {
    return guitest::kFuelRows[box].box;
}

WindowControls findControls(GtkWidget* form) {
    WindowControls window;
    window.form = form;
    window.edits = find(form, kEditNames);
    for (std::size_t fuel = 0; fuel < kFuels; ++fuel) {
        const guitest::FuelRow& row = guitest::kFuelRows[fuel];
        window.boxes[fuel] = guitest::findWidget(form, row.box);
        window.loss[fuel] = guitest::findWidget(form, row.loss);
        window.efficiency[fuel] = guitest::findWidget(form, row.efficiency);
    }
    window.berechnen = guitest::findWidget(form, "Button1");
    window.beenden = guitest::findWidget(form, "Button2");
    return window;
}

std::string violation(const WindowControls& window, const WindowModel& model,
                      const forms::Application& app) {
    // Comes first, since the checks below read the widgets of a living window. The server is asked
    // only when GTK itself holds the form to be mapped.
    if (app.terminated() || gtk_widget_get_mapped(window.form) == FALSE ||
        !guitest::isViewableOnServer(window.form)) {
        return "the window is gone";
    }
    // A toplevel found under the application's title counts as a dialog left open.
    if (guitest::findToplevel(app.title()) != nullptr) {
        return "a dialog is still open";
    }
    std::array<bool, kFuels> boxes{};
    int checkedBoxes = 0;
    for (std::size_t box = 0; box < kFuels; ++box) {
        boxes[box] = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(window.boxes[box])) != FALSE;
        checkedBoxes += boxes[box] ? 1 : 0;
    }
    // This rule holds whatever the model says, so it comes before the comparison: "1100" is
    // reported as two checked boxes, while "0100" against "1000" is a plain difference.
    if (checkedBoxes > 1) {
        return "fuel boxes " + boxesShown(boxes) + ": more than one checked";
    }
    if (boxes != model.boxes) {
        return "fuel boxes " + boxesShown(boxes) + ", expected " + boxesShown(model.boxes);
    }
    for (std::size_t edit = 0; edit < kEdits; ++edit) {
        const std::string shown = gtk_entry_get_text(GTK_ENTRY(window.edits[edit]));
        if (shown != model.edits[edit]) {
            return std::string(kEditNames[edit]) + " holds " + mismatch(shown, model.edits[edit]);
        }
    }
    for (std::size_t fuel = 0; fuel < kFuels; ++fuel) {
        // Both texts are worked out before the loop body runs; a wrong loss is reported ahead of a
        // wrong efficiency of the same fuel.
        for (const std::string& wrong :
             {resultRowViolation(guitest::kFuelRows[fuel].loss, labelText(window.loss[fuel]),
                                 model.loss[fuel]),
              resultRowViolation(guitest::kFuelRows[fuel].efficiency,
                                 labelText(window.efficiency[fuel]), model.efficiency[fuel])}) {
            if (!wrong.empty()) {
                return wrong;
            }
        }
    }
    // Compared last, so a wrong INDEX is reported only when everything visible agrees with the
    // model.
    if (window::INDEX != model.index) {
        return "INDEX is " + std::to_string(window::INDEX) + ", expected " +
               std::to_string(model.index);
    }
    return {};
}

}  // namespace randomrun
