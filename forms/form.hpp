// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/form_style.hpp"
#include "forms/signal_wiring.hpp"
#include "forms/text_style.hpp"

namespace forms {

// A window built from its description (a GtkBuilder document whose toplevel is a FormWindow, see
// form_window.hpp). A form class derives from Form, hands it the list of its event handlers,
// which the description wires to the controls by name (signal_wiring.hpp), and takes the
// controls it works with (bindControls()). Besides GtkBuilder's own elements a description may
// hold tables of data (description_table.hpp): "Fonts" and "ControlFonts" (text_style.hpp) and
// "TabOrder" (tab_order.hpp).
class Form {
public:
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Builds the window and its controls (builder warnings count as faults, builder_log.hpp),
    // then in this order: every control takes its id as its name (builder_objects.hpp); the form
    // class takes its controls (bindControls()); the fonts, the texts' colours and the background
    // go into the form's style (text_style.hpp, form_style.hpp); the least sizes
    // (least_size.hpp); the form fits its screen, now and whenever the screen, its monitors or
    // work area, the desktop's resolution or its theme changes, its fonts included
    // (screen_fit.hpp, screen_changes.hpp); the keyboard order
    // (tab_order.hpp); controls labelled by others take their labels' names for screen readers
    // (accessible_names.hpp); labels that cut their text show it whole in a tooltip
    // (cut_label_tooltips.hpp); the handlers are wired (signal_wiring.hpp); the window
    // manager's close request goes to close(); "create" is emitted. Throws DescriptionError,
    // leaving no window behind.
    void load(std::string_view description);

    GtkWindow* window() const { return window_; }

    // The control of that name and kind (builder_objects.hpp); DescriptionError when the
    // description has none.
    GtkWidget* control(std::string_view name) const;
    GtkEntry* edit(std::string_view name) const;
    GtkLabel* label(std::string_view name) const;
    GtkToggleButton* checkBox(std::string_view name) const;

    void show();
    // Hides the form and runs the close action; the window manager's close request comes here.
    void close();
    void setCloseAction(std::function<void()> action);

protected:
    // A form class hands over its handlers, which the description names (signal_wiring.hpp).
    explicit Form(HandlerLookup handlers);

    // Takes the controls that the form class works with (edit(), label(), checkBox()), once,
    // right after the description is built: a control that the class names and the description
    // lacks, or has of another kind, stops the start as any other fault of the description does.
    virtual void bindControls() {}

private:
    GtkWidget* control(std::string_view name, GType type, std::string_view kind) const;
    void release();

    HandlerLookup handlers_;
    GtkBuilder* builder_ = nullptr;
    GtkWindow* window_ = nullptr;
    std::string name_ = "form";  // the window's id, which names the form's faults as a table's
    std::unique_ptr<FormStyle> style_;
    std::unique_ptr<TextStyles> texts_;
    std::function<void()> closeAction_;
};

}  // namespace forms
