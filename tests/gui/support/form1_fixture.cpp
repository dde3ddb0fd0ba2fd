// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/form1_fixture.hpp"

#include "tests/gui/support/events.hpp"
#include "tests/gui/support/widgets.hpp"
#include "window/form1_description.hpp"

namespace guitest {

// Builds Form1 within an application and gives tests access to its controls by name. SetUp makes
// the application first, creates the form through it, then waits until the window is viewable and
// its drawing is done. The fixture owns the application and keeps only a plain pointer to the
// form, so the form may be used only between SetUp and TearDown. Texts and check marks are read
// from the GTK widgets themselves.
int& testArgc() {
    static int argc = 1;
    return argc;
}

char**& testArgv() {
    static char program[] = "window_tests";
    static char* argv[] = {program, nullptr};
    // The references handed out need a static pointer variable, as a char**& cannot bind to the
    // array.
    static char** pointer = argv;
    return pointer;
}

// The setting counts in 1024ths of a dot per inch: 96 becomes 98304.
void setScreenResolution(int dotsPerInch) {
    // What a desktop's Xft/DPI sets; it takes precedence over what the X server reports.
    g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", dotsPerInch * 1024, nullptr);
}

std::unique_ptr<forms::Application> makeApplication(int dotsPerInch) {
    auto app = std::make_unique<forms::Application>(testArgc(), testArgv());
    // The default settings belong to a screen, so this has to follow the application's start.
    setScreenResolution(dotsPerInch);
    return app;
}

window::TForm1& createForm1(forms::Application& app) {
    return app.createMainForm<window::TForm1>(window::form1Description);
}

int runForm1(forms::Application& app, std::FILE* errors) {
    return app.run<window::TForm1>(window::form1Description, errors);
}

bool showAndWait(forms::Form& form) {
    form.show();
    GtkWidget* window = GTK_WIDGET(form.window());
    return waitUntil([window] { return isViewable(window); });
}

void Form1Test::SetUp() {
    app_ = makeApplication();
    form_ = &createForm1(*app_);
    // A failed assertion leaves SetUp here, and the test's body does not run.
    ASSERT_TRUE(showAndWait(*form_));
    drawPending();
}

void Form1Test::TearDown() {
    app_.reset();
    // Handles what the teardown left in the queue, so that it does not reach the next test.
    processEvents();
}

std::string Form1Test::text(std::string_view name) const {
    GtkWidget* widget = control(name);
    const gchar* shown = nullptr;
    if (GTK_IS_ENTRY(widget)) {
        shown = gtk_entry_get_text(GTK_ENTRY(widget));
    } else if (GTK_IS_LABEL(widget)) {
        shown = gtk_label_get_text(GTK_LABEL(widget));
    } else if (GTK_IS_BUTTON(widget)) {
        // Check boxes end up here too. A widget of no kind tested here leaves the pointer null and
        // gives an empty string.
        shown = gtk_button_get_label(GTK_BUTTON(widget));
    }
    return shown == nullptr ? std::string() : std::string(shown);
}

void Form1Test::setText(std::string_view edit, const std::string& text) {
    gtk_entry_set_text(form_->edit(edit), text.c_str());
}

bool Form1Test::checked(std::string_view checkBox) const {
    return gtk_toggle_button_get_active(form_->checkBox(checkBox)) != FALSE;
}

}  // namespace guitest
