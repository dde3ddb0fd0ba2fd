// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/error_dialog_watch.hpp"

#include <gtest/gtest.h>
// After gtest: Xlib defines names such as None that gtest uses.
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <chrono>
#include <optional>

#include "tests/gui/support/close_request.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/or_empty.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace guitest {
namespace {

struct Watch {
    DialogAnswer answer;
    std::function<void(GtkWidget*)> use;
    std::optional<std::chrono::steady_clock::time_point> shownByGtk;
    SeenDialog seen;
    bool answered = false;
    // The dialog answered, when, and how often: a click or key can miss a dialog that has just
    // moved, and a user then answers again.
    GtkWidget* answeredDialog = nullptr;
    std::chrono::steady_clock::time_point answeredAt;
    int answers = 0;
};

constexpr std::chrono::seconds kPatience(10);
constexpr std::chrono::seconds kAnswerTakes(2);
constexpr int kAnswersTried = 3;

GtkWidget* visibleDialog() {
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (GTK_IS_DIALOG(window) && isViewable(window)) {
            found = window;
        }
    }
    g_list_free(toplevels);
    return found;
}

void read(GtkWidget* dialog, SeenDialog& seen) {
    seen.shown = true;
    seen.title = orEmpty(gtk_window_get_title(GTK_WINDOW(dialog)));
    GtkWidget* text = findWidget(dialog, "ErrorText");
    seen.text = text == nullptr ? "(no ErrorText)" : gtk_label_get_text(GTK_LABEL(text));
    if (text != nullptr) {
        PangoRectangle extent{};
        pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(text)), nullptr, &extent);
        seen.textWrapWidth = extent.width;
        gtk_widget_get_size_request(text, &seen.textWidth, nullptr);
    }
    if (GtkWidget* image = findWidgetOfType(dialog, GTK_TYPE_IMAGE)) {
        const gchar* name = nullptr;
        gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
        seen.icon = orEmpty(name);
    }
    seen.modal = gtk_window_get_modal(GTK_WINDOW(dialog)) != FALSE;
    seen.transientFor = gtk_window_get_transient_for(GTK_WINDOW(dialog));
    seen.windowStates = atomsProperty(dialog, "_NET_WM_STATE");
    seen.frame = screenFrame(dialog);

    GtkWidget* ok = findWidget(dialog, "OkButton");
    GtkWidget* abort = findWidget(dialog, "AbortButton");
    if (ok != nullptr) {
        seen.okButton = screenFrame(ok);
        // As shown: a label's text leaves out the underline of the access key.
        GtkWidget* text = findWidgetOfType(ok, GTK_TYPE_LABEL);
        seen.okText = text == nullptr ? "(no label)" : gtk_label_get_text(GTK_LABEL(text));
        seen.okIsDefault = gtk_widget_has_default(ok) != FALSE;
        seen.okHasFocus = gtk_window_get_focus(GTK_WINDOW(dialog)) == ok;
    }
    if (abort != nullptr) {
        seen.abortButton = screenFrame(abort);
        seen.abortLabel = orEmpty(gtk_button_get_label(GTK_BUTTON(abort)));
        seen.abortHasMnemonic = gtk_button_get_use_underline(GTK_BUTTON(abort)) != FALSE;
    }
}

void answer(GtkWidget* dialog, DialogAnswer how) {
    switch (how) {
        case DialogAnswer::ClickOk:
            sendClick(findWidget(dialog, "OkButton"));
            break;
        case DialogAnswer::PressEnter:
            gtk_window_present(GTK_WINDOW(dialog));
            sendKey(XK_Return);
            break;
        case DialogAnswer::PressEscape:
            gtk_window_present(GTK_WINDOW(dialog));
            sendKey(XK_Escape);
            break;
        case DialogAnswer::CloseRequest:
            sendCloseRequest(gdk_x11_get_default_xdisplay(),
                             GDK_WINDOW_XID(gtk_widget_get_window(dialog)));
            break;
        case DialogAnswer::RespondOk:
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
            break;
    }
}

// Answers again a dialog that stayed open after its answer; after a few tries it ends the
// dialog with a response, so that the test fails instead of hanging in the dialog's loop.
gboolean answerAgain(Watch& watch, GtkWidget* dialog) {
    if (std::chrono::steady_clock::now() - watch.answeredAt < kAnswerTakes) {
        return TRUE;
    }
    watch.answeredAt = std::chrono::steady_clock::now();
    if (++watch.answers < kAnswersTried) {
        answer(dialog, watch.answer);
        return TRUE;
    }
    ADD_FAILURE() << "the error dialog stayed open through " << kAnswersTried
                  << " answers; ended with a response";
    answer(dialog, DialogAnswer::RespondOk);
    return FALSE;
}

// Runs inside the dialog's own event loop; only sends the answer, which that loop then handles.
gboolean poll(gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    GtkWidget* dialog = visibleDialog();
    if (watch->answered) {
        return dialog != nullptr && dialog == watch->answeredDialog ? answerAgain(*watch, dialog)
                                                                    : FALSE;
    }
    if (dialog == nullptr) {
        return TRUE;
    }
    if (!isUncoveredOnScreen(dialog)) {
        const auto now = std::chrono::steady_clock::now();
        if (!watch->shownByGtk) {
            watch->shownByGtk = now;
        }
        if (now - *watch->shownByGtk < kPatience) {
            return TRUE;
        }
        answer(dialog, DialogAnswer::RespondOk);
        watch->answered = true;
        return FALSE;
    }
    read(dialog, watch->seen);
    if (watch->use) {
        watch->use(dialog);
    }
    answer(dialog, watch->answer);
    watch->answered = true;
    watch->answeredDialog = dialog;
    watch->answeredAt = std::chrono::steady_clock::now();
    watch->answers = 1;
    return TRUE;  // until the dialog has gone
}

}  // namespace

SeenDialog answerErrorDialog(const std::function<void()>& trigger, DialogAnswer how,
                             const std::function<void(GtkWidget* dialog)>& use) {
    Watch watch{how, use, std::nullopt, {}, false, nullptr, {}, 0};
    const guint source = g_timeout_add(10, poll, &watch);
    trigger();
    waitUntil([&watch] { return watch.answered && visibleDialog() == nullptr; }, kPatience);
    // The watch ends itself once its dialog has gone; one still polling is stopped here.
    if (GSource* polling = g_main_context_find_source_by_id(nullptr, source)) {
        if (g_source_is_destroyed(polling) == FALSE) {
            g_source_remove(source);
        }
    }
    return watch.seen;
}

}  // namespace guitest
