// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "forms/after_first_frame.hpp"
#include "forms/application.hpp"
#include "forms/desktop_entry.hpp"
#include "forms/window_icon.hpp"
#include "window/form1_description.hpp"
#include "window/program_icon.hpp"
#include "window/tform1.hpp"

int main(int argc, char** argv) {
    forms::Application application(argc, argv);
    forms::nameWindowsAfterDesktopEntry(window::desktopEntryId());
    // Finding the icon in the desktop's icon theme reads the theme's index files: several
    // milliseconds that the window need not wait for. Window managers take it when it comes.
    forms::runAfterFirstFrame([] { forms::setDefaultWindowIcon(window::programIcon()); });
    return application.run<window::TForm1>(window::form1Description, stderr);
}
