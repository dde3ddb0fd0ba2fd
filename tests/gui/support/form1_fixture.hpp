// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "forms/application.hpp"
#include "window/tform1.hpp"

namespace guitest {

// The program's arguments as the tests pass them: the program's name only.
int& testArgc();
char**& testArgv();

// The resolution that the toolkit gives fonts on the default screen, as a desktop sets it.
void setScreenResolution(int dotsPerInch);

// An application on a screen at that resolution: by default 96 dpi, the one the window is
// designed at, whatever the X server's screen size makes of it.
std::unique_ptr<forms::Application> makeApplication(int dotsPerInch = 96);

// Form1 built as main() builds it, from its embedded description, as the application's main form.
window::TForm1& createForm1(forms::Application& app);

// Shows a form and waits until it is on the screen; false when it does not get there.
bool showAndWait(forms::Form& form);

// What main() does: builds Form1, shows it and runs the event loop until it closes.
int runForm1(forms::Application& app, std::FILE* errors);

// Each test gets a fresh application with Form1 created, shown and drawn.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    forms::Application& app() { return *app_; }
    window::TForm1& form() { return *form_; }
    GtkWidget* control(std::string_view name) const { return form_->control(name); }

    // The text an entry, label, button or check box shows.
    std::string text(std::string_view name) const;
    void setText(std::string_view edit, const std::string& text);
    bool checked(std::string_view checkBox) const;

private:
    std::unique_ptr<forms::Application> app_;
    window::TForm1* form_ = nullptr;
};

}  // namespace guitest
