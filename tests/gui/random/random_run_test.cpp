// SPDX-License-Identifier: GPL-3.0-or-later
// 2,000 random user actions on the real window from a fixed seed, the window checked against
// the test's own model after every one; then "Beenden", and the program's run() returns 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>

#include "tests/gui/random/user_actions.hpp"
#include "tests/gui/random/window_controls.hpp"
#include "tests/gui/random/window_model.hpp"
#include "tests/gui/support/captured_stream.hpp"
#include "tests/gui/support/environment.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"

namespace randomrun {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20260611;
constexpr long kActions = 2000;
constexpr std::size_t kHistory = 12;

// Another seed reproduces or explores other runs; the sanitizer build asks for fewer actions.
long fromEnvironment(const char* name, long fallback) {
    const std::string value = guitest::environment(name);
    return value.empty() ? fallback : std::strtol(value.c_str(), nullptr, 10);
}

// Answers a dialog that should not have come, so that the run reports it instead of hanging in
// the dialog's loop.
struct StrayDialog {
    std::string title;
    std::string text;
    bool seen = false;
};

gboolean answerStrayDialog(gpointer data) {
    auto* stray = static_cast<StrayDialog*>(data);
    GtkWidget* dialog = guitest::findToplevel(stray->title);
    if (dialog != nullptr && GTK_IS_DIALOG(dialog)) {
        stray->seen = true;
        if (GtkWidget* text = guitest::findWidget(dialog, "ErrorText")) {
            stray->text = gtk_label_get_text(GTK_LABEL(text));
        }
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    }
    return TRUE;
}

struct Tally {
    long typed = 0;
    long pasted = 0;
    long boxClicks = 0;
    long results = 0;
    long noResult = 0;
    long dialogs = 0;
    double slowestSeconds = 0;
};

class RandomRun {
public:
    RandomRun(forms::Application& app, std::uint64_t seed, long actions)
        : app_(app), seed_(seed), actions_(actions), random_(seed) {}

    // Runs inside the application's event loop once Form1 is on the screen.
    void drive(GtkWidget* form) {
        window_ = findControls(form);
        const Clock::time_point start = Clock::now();
        std::string wrong = violation(window_, model_, app_);
        long step = 0;
        while (step < actions_ && wrong.empty()) {
            ++step;
            const UserAction action = nextAction(random_, queued_);
            remember(step, action);
            const Clock::time_point begin = Clock::now();
            wrong = perform(action);
            if (wrong.empty()) {
                wrong = violation(window_, model_, app_);
            }
            tally_.slowestSeconds = std::max(
                tally_.slowestSeconds, std::chrono::duration<double>(Clock::now() - begin).count());
        }
        if (!wrong.empty()) {
            ADD_FAILURE() << wrong << "\nseed " << seed_ << ", last actions:\n" << history();
        }
        report(step, std::chrono::duration<double>(Clock::now() - start).count());
        guitest::click(window_.beenden);
        EXPECT_FALSE(gtk_widget_get_visible(form)) << "Beenden left the window open";
        EXPECT_TRUE(app_.terminated()) << "Beenden did not end the event loop";
        if (!app_.terminated()) {
            app_.terminate();  // end the test's run all the same
        }
        finished_ = true;
    }

    bool finished() const { return finished_; }

    // Ends the test's event loop after a failure that left the run half way.
    void abandon() {
        if (!app_.terminated()) {
            app_.terminate();
        }
    }

private:
    std::string perform(const UserAction& action) {
        switch (action.kind) {
            case UserAction::Kind::EnterText:
                ++(typedByKeys(action) ? tally_.typed : tally_.pasted);
                enterText(window_, action);
                model_.edits[action.target] = entryAfterInsert(
                    action.replace ? std::string() : model_.edits[action.target], action.text);
                // Keys reach the entry through the X server and the toolkit's input method, some
                // of them after the events at hand are handled: the user waits for what they
                // typed to show. Whatever never shows is found by the check that follows.
                guitest::waitUntil(
                    [this, &action] {
                        return gtk_entry_get_text(GTK_ENTRY(window_.edits[action.target])) ==
                               model_.edits[action.target];
                    },
                    std::chrono::seconds(2));
                return {};
            case UserAction::Kind::ClickBox:
                ++tally_.boxClicks;
                guitest::click(window_.boxes[action.target]);
                clickBox(model_, action.target);
                return {};
            case UserAction::Kind::Berechnen:
                return berechnen(action.answer);
        }
        return "unknown action";
    }

    std::string berechnen(guitest::DialogAnswer answer) {
        const Calculation expected = randomrun::berechnen(model_);
        if (const std::optional<std::string>& error = expected.errorDialog) {
            ++tally_.dialogs;
            const guitest::SeenDialog dialog =
                guitest::answerErrorDialog([this] { guitest::click(window_.berechnen); }, answer);
            if (!dialog.shown) {
                return "no error dialog came; expected:\n" + *error;
            }
            if (dialog.text != *error) {
                return "the error dialog says " + mismatch(dialog.text, *error);
            }
            return {};
        }
        ++(expected.result ? tally_.results : tally_.noResult);
        StrayDialog stray;
        stray.title = app_.title();
        const guint watch = g_timeout_add(50, answerStrayDialog, &stray);
        guitest::click(window_.berechnen);
        g_source_remove(watch);
        if (stray.seen) {
            return "an error dialog came for readable entries: " + printable(stray.text);
        }
        return {};
    }

    void remember(long step, const UserAction& action) {
        history_.push_back(std::to_string(step) + ": " + describe(action));
        if (history_.size() > kHistory) {
            history_.pop_front();
        }
    }

    std::string history() const {
        std::string lines;
        for (const std::string& line : history_) {
            lines += "  " + line + "\n";
        }
        return lines;
    }

    void report(long steps, double seconds) const {
        std::cout << "random run: seed " << seed_ << ", " << steps << " actions in " << seconds
                  << " s (slowest " << tally_.slowestSeconds << " s): " << tally_.typed
                  << " typed, " << tally_.pasted << " pasted, " << tally_.boxClicks
                  << " box clicks, " << tally_.results << " results, " << tally_.noResult
                  << " without result, " << tally_.dialogs << " error dialogs\n";
    }

    forms::Application& app_;
    std::uint64_t seed_;
    long actions_;
    Random random_;
    std::deque<UserAction> queued_;
    std::deque<std::string> history_;
    WindowControls window_;
    WindowModel model_;
    Tally tally_;
    bool finished_ = false;
};

// Waits for Form1 to be drawn, then runs the whole random run from this one callback: the
// actions' own event processing keeps the loop going meanwhile.
gboolean startWhenShown(gpointer data) {
    GtkWidget* form = guitest::findToplevel("Form1");
    if (form == nullptr || gtk_widget_get_mapped(form) == FALSE) {
        return TRUE;
    }
    guitest::drawPending();
    guitest::processEvents();
    auto* run = static_cast<RandomRun*>(data);
    // No exception may unwind through GLib's frames.
    try {
        run->drive(form);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "exception in the random run: " << error.what();
        run->abandon();
    }
    return FALSE;
}

TEST(RandomRun, WindowKeepsItsRulesThroughRandomActionsAndBeendenEndsWithStatus0) {
    const auto seed = static_cast<std::uint64_t>(
        fromEnvironment("KELMORA_RANDOM_GUI_SEED", static_cast<long>(kSeed)));
    const long actions = fromEnvironment("KELMORA_RANDOM_GUI_ACTIONS", kActions);
    std::cout << "random run: seed " << seed << ", " << actions << " actions\n";
    const auto app = guitest::makeApplication();
    RandomRun run(*app, seed, actions);
    g_timeout_add(20, startWhenShown, &run);
    guitest::CapturedStream errors;
    EXPECT_EQ(guitest::runForm1(*app, errors.file()), 0);
    EXPECT_EQ(errors.text(), "");
    EXPECT_TRUE(run.finished());
}

}  // namespace
}  // namespace randomrun
