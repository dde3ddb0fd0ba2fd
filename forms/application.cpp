// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/application.hpp"

#include <fenv.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "forms/callback_guard.hpp"
#include "forms/error_dialog.hpp"

namespace forms {

std::string programTitle(std::string_view programName) {
    const std::size_t dot = programName.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        programName = programName.substr(0, dot);
    }
    return std::string(programName);
}

Application::Application(int& argc, char**& argv) {
    gtk_init(&argc, &argv);
    // Forms are designs with fixed places, drawn left to right. GTK's translation into a
    // right-to-left language would mirror every widget (indicators right of captions, texts
    // from their right edges, the error dialog's buttons swapped), so every widget is laid out
    // left to right in every locale. Pango still gives a text its own direction.
    gtk_widget_set_default_direction(GTK_TEXT_DIR_LTR);
    // gtk_init has named the program after its file, without the directory.
    const gchar* name = g_get_prgname();
    title_ = programTitle(name == nullptr ? "" : name);
    // Calculations rely on IEEE results (1/0 is infinity, 0*inf is NaN), never on traps.
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    setExceptionSink([this](const std::exception_ptr& error) { handleException(error); });
}

Application::~Application() {
    mainForm_.reset();
    setExceptionSink({});
}

void Application::loadMainForm(std::unique_ptr<Form> form, const DescriptionSource& description) {
    form->setCloseAction([this] { terminate(); });
    form->load(description());
    mainForm_ = std::move(form);
}

int Application::runMainForm(FormMaker make, const DescriptionSource& description,
                             std::FILE* errors) {
    try {
        loadMainForm(make(), description);
    } catch (const std::exception& error) {
        std::fprintf(errors, "%s: %s\n", title_.c_str(), error.what());
        return 1;
    }
    mainForm_->show();
    if (!terminated_) {
        gtk_main();
    }
    return 0;
}

void Application::terminate() {
    terminated_ = true;
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void Application::handleException(const std::exception_ptr& error) noexcept {
    try {
        GtkWindow* parent = mainForm_ == nullptr ? nullptr : mainForm_->window();
        if (runErrorDialog(parent, title_, errorDialogText(messageOf(error))) ==
            ErrorAnswer::Abort) {
            std::exit(0);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: cannot show an error: %s\n", title_.c_str(), failure.what());
    }
}

}  // namespace forms
