#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.hpp"

namespace forms {

// The application object: sets up GTK and the floating-point environment, keeps the registry of
// form classes, owns the forms, runs the event loop and handles the exceptions that event
// handlers let escape, in the error dialog.
class Application {
public:
    // Hands out a form class's description (GtkBuilder text); may throw DescriptionError.
    using DescriptionSource = std::function<std::string_view()>;

    Application(int& argc, char**& argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    template <class T>
    void registerClass(std::string name, DescriptionSource description) {
        registerFactory(std::move(name), std::move(description),
                        [] { return std::unique_ptr<Form>(std::make_unique<T>()); });
    }

    // Creates a form of a registered class; the first one becomes the main form, whose closing
    // ends the event loop. Throws DescriptionError.
    Form& createForm(std::string_view className);

    // Creates the main form, shows it and runs the event loop until it closes; then 0. When the
    // form cannot be built: the reason on `errors` and 1. The program itself reports on a stdio
    // stream, which needs none of the start-up work that C++'s standard streams bring along.
    int run(std::string_view mainClass, std::FILE* errors);

    // Ends the event loop (or keeps run() from entering it).
    void terminate();
    bool terminated() const { return terminated_; }

    const std::string& title() const { return title_; }

    // The general error handling: shows the error in the error dialog; "Abort" there ends the
    // program at once with status 0.
    void handleException(const std::exception_ptr& error) noexcept;

private:
    struct FormClass {
        DescriptionSource description;
        std::function<std::unique_ptr<Form>()> make;
    };

    void registerFactory(std::string name, DescriptionSource description,
                         std::function<std::unique_ptr<Form>()> make);

    std::string title_;
    std::map<std::string, FormClass, std::less<>> registry_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

}  // namespace forms
