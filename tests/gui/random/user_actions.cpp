// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/random/user_actions.hpp"

#include <X11/keysym.h>

#include "tests/gui/support/events.hpp"
#include "tests/gui/support/x_input.hpp"

namespace randomrun {
namespace {

// Draws the random user's next action, puts it into words and carries out the text entries on the
// real window. nextAction hands out queued actions first and rolls for a new one only when the
// queue is empty, so a set of readings is not interrupted. describe and enterText both ask
// typedByKeys, so the wording "types" or "pastes" agrees with the way the text goes in. Box clicks
// and "Berechnen" are only drawn and described here.
constexpr std::size_t kLongestTyped = 12;

int uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// `count` must be at least 1: with 0 the upper bound would be -1, below the lower one, which the
// distribution does not allow.
std::size_t anyOf(Random& random, std::size_t count) {
    return static_cast<std::size_t>(uniform(random, 0, static_cast<int>(count) - 1));
}

UserAction entering(std::size_t edit, std::string text, bool replace) {
    UserAction action;
    action.kind = UserAction::Kind::EnterText;
    action.target = edit;
    action.text = std::move(text);
    action.replace = replace;
    return action;
}

// OK and Escape come in 35 of 100 rolls each, Enter and the close request in 15 each. RespondOk is
// not drawn.
guitest::DialogAnswer anyAnswer(Random& random) {
    const int roll = uniform(random, 0, 99);
    if (roll < 35) {
        return guitest::DialogAnswer::ClickOk;
    }
    if (roll < 70) {
        return guitest::DialogAnswer::PressEscape;
    }
    if (roll < 85) {
        return guitest::DialogAnswer::PressEnter;
    }
    return guitest::DialogAnswer::CloseRequest;
}

const char* answerName(guitest::DialogAnswer answer) {
    switch (answer) {
        case guitest::DialogAnswer::ClickOk:
            return "clicks OK";
        case guitest::DialogAnswer::PressEnter:
            return "presses Enter";
        case guitest::DialogAnswer::PressEscape:
            return "presses Escape";
        case guitest::DialogAnswer::CloseRequest:
            return "closes it";
        case guitest::DialogAnswer::RespondOk:
            return "answers OK";
    }
    return "?";
}

// One byte is taken as one key, so the text must hold single-byte characters only.
void typeKeys(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            guitest::pressKey(XK_space);
        } else {
            guitest::typeText(text.substr(i, 1));
        }
    }
}

void paste(GtkWidget* entry, const std::string& text) {
    // The position counts characters, the inserted length bytes: an entry holding "1é" ends at
    // position 2 although it takes 3 bytes.
    gint end = gtk_entry_get_text_length(GTK_ENTRY(entry));
    gtk_editable_insert_text(GTK_EDITABLE(entry), text.data(), static_cast<gint>(text.size()),
                             &end);
    guitest::processEvents();
}

// A new measurement: one or two of the gas values, the two temperatures mostly plausible.
std::string readingText(Random& random, std::size_t edit) {
    constexpr std::size_t kFlueGasTemperature = 3;
    // Entries 0 to 2 are left empty half the time.
    if (edit < kFlueGasTemperature) {
        return uniform(random, 0, 1) == 0 ? std::string() : numberText(random);
    }
    // One in four is a number of any shape; of the others, one in four gets a decimal comma, so
    // 182 becomes "182" or "182,5".
    return uniform(random, 0, 3) == 0
               ? numberText(random)
               : std::to_string(uniform(random, 0, 400)) + (uniform(random, 0, 3) == 0 ? ",5" : "");
}

}  // namespace

UserAction nextAction(Random& random, std::deque<UserAction>& queued) {
    if (!queued.empty()) {
        UserAction action = std::move(queued.front());
        queued.pop_front();
        return action;
    }
    // Of 100 rolls 28 replace a text, 5 append one, 7 clear an entry, 20 click a fuel box, 30
    // click "Berechnen" and the last 10 queue new readings.
    const int roll = uniform(random, 0, 99);
    if (roll < 28) {
        return entering(anyOf(random, kEdits), entryText(random), true);
    }
    if (roll < 33) {
        return entering(anyOf(random, kEdits), entryText(random), false);
    }
    if (roll < 40) {
        return entering(anyOf(random, kEdits), "", true);
    }
    if (roll < 60) {
        UserAction action;
        action.kind = UserAction::Kind::ClickBox;
        action.target = anyOf(random, kFuels);
        return action;
    }
    if (roll < 90) {
        UserAction action;
        action.kind = UserAction::Kind::Berechnen;
        // Drawn ahead, whether or not an error dialog will come.
        action.answer = anyAnswer(random);
        return action;
    }
    for (std::size_t edit = 0; edit < kEdits; ++edit) {
        queued.push_back(entering(edit, readingText(random, edit), true));
    }
    // Goes one level deep only: the queue now holds an action for each entry, so the call returns
    // the first and leaves the rest for the next calls.
    return nextAction(random, queued);
}

std::string describe(const UserAction& action) {
    switch (action.kind) {
        case UserAction::Kind::EnterText:
            // An empty text that does not replace clears nothing, so it gets the general wording
            // below.
            if (action.text.empty() && action.replace) {
                return std::string("clears ") + editName(action.target);
            }
            return std::string(typedByKeys(action) ? "types " : "pastes ") +
                   printable(action.text) + (action.replace ? " over " : " at the end of ") +
                   editName(action.target);
        case UserAction::Kind::ClickBox:
            return std::string("clicks ") + boxName(action.target);
        case UserAction::Kind::Berechnen:
            return std::string("clicks Berechnen; at an error dialog ") + answerName(action.answer);
    }
    return "?";
}

// The limit counts bytes: "1234567890,5" has 12 and may still be typed, one digit more is pasted.
bool typedByKeys(const UserAction& action) {
    return action.text.size() <= kLongestTyped && typableByKeys(action.text);
}

void enterText(const WindowControls& window, const UserAction& action) {
    GtkWidget* entry = window.edits[action.target];
    guitest::focusWindow(GTK_WINDOW(window.form));
    guitest::click(entry);
    if (!typedByKeys(action)) {
        // A paste lands at once, while keys come back from the X server in their own time: the
        // entry is cleared at once too, so that no key still on its way clears the paste.
        if (action.replace) {
            gtk_editable_delete_text(GTK_EDITABLE(entry), 0, -1);
        }
        paste(entry, action.text);
        return;
    }
    guitest::pressKey(XK_End);  // also ends a selection that a double click may have made
    if (action.replace) {
        // The cursor stands at the end, so Shift+Home selects the whole text and BackSpace deletes
        // it.
        guitest::pressKey(XK_Home, true);
        guitest::pressKey(XK_BackSpace);
    }
    typeKeys(action.text);
}

}  // namespace randomrun
