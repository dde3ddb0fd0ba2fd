// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace guitest {

// How the dialog is answered: as a user does, through the X server, or, for a test that only
// looks at the dialog, by its OK response given directly.
enum class DialogAnswer { ClickOk, PressEnter, PressEscape, CloseRequest, RespondOk };

// What the error dialog showed, read while it was on the screen.
struct SeenDialog {
    bool shown = false;
    std::string title;
    std::string text;
    std::string icon;  // icon name of its image
    bool modal = false;
    GtkWindow* transientFor = nullptr;
    std::vector<std::string> windowStates;  // _NET_WM_STATE, as a window manager reads it
    GdkRectangle frame{};                   // the dialog on the screen
    GdkRectangle okButton{};
    GdkRectangle abortButton{};
    std::string okText;  // as shown
    bool okIsDefault = false;
    bool okHasFocus = false;  // the dialog's focus widget, whether the dialog is active or not
    std::string abortLabel;
    bool abortHasMnemonic = true;
    int textWrapWidth = 0;  // pixels of the widest line of the text
    int textWidth = 0;      // pixels the text may take
};

// Runs the trigger, answers the error dialog it opens once the X server shows the dialog whole
// and uncovered (under a window manager that may come well after GTK has asked for it), and
// returns what the dialog showed. Before the answer, `use` gets the dialog inside the dialog's own
// event loop, e.g. to press keys in it or to take its picture. shown is false when no dialog came
// within ten seconds of the trigger's return, or when one that GTK showed did not come whole onto
// the screen within ten seconds: that one is answered OK unread, so that the trigger returns and
// the test goes on to fail rather than hang.
SeenDialog answerErrorDialog(const std::function<void()>& trigger, DialogAnswer how,
                             const std::function<void(GtkWidget* dialog)>& use = {});

}  // namespace guitest
