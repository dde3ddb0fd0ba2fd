// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/form.hpp"

namespace forms {

// The application object: sets up GTK (left to right in every locale) and the floating-point
// environment, builds and owns the main form, runs the event loop and handles the exceptions
// that event handlers let escape, in the error dialog.
class Application {
public:
    // Hands out the main form's description (GtkBuilder text); may throw DescriptionError.
    using DescriptionSource = std::function<std::string_view()>;

    Application(int& argc, char**& argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds the main form, a T, from its description; closing it ends the event loop. Throws
    // DescriptionError, leaving no form.
    template <class T>
    T& createMainForm(const DescriptionSource& description) {
        auto form = std::make_unique<T>();
        T& created = *form;
        loadMainForm(std::move(form), description);
        return created;
    }

    // Builds the main form, a T, shows it and runs the event loop until it closes; then 0. When
    // the form cannot be built: the reason on `errors` and 1. The program itself reports on a
    // stdio stream, which needs none of the start-up work that C++'s standard streams bring along.
    template <class T>
    int run(const DescriptionSource& description, std::FILE* errors) {
        return runMainForm([] { return std::unique_ptr<Form>(std::make_unique<T>()); }, description,
                           errors);
    }

    // Ends the event loop (or keeps run() from entering it).
    void terminate();
    bool terminated() const { return terminated_; }

    const std::string& title() const { return title_; }

    // The general error handling: shows the error in the error dialog; "Abort" there ends the
    // program at once with status 0.
    void handleException(const std::exception_ptr& error) noexcept;

private:
    using FormMaker = std::unique_ptr<Form> (*)();

    void loadMainForm(std::unique_ptr<Form> form, const DescriptionSource& description);
    int runMainForm(FormMaker make, const DescriptionSource& description, std::FILE* errors);

    std::string title_;
    std::unique_ptr<Form> mainForm_;
    bool terminated_ = false;
};

// The application's title from the program's name as GLib holds it (the program file's name,
// without directory): that name without its extension ("kelmora.bin" gives "kelmora").
std::string programTitle(std::string_view programName);

}  // namespace forms
