// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>

#include "tests/gui/random/random_texts.hpp"
#include "tests/gui/random/window_controls.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"

namespace randomrun {

// One thing the user does in the window.
struct UserAction {
    enum class Kind { EnterText, ClickBox, Berechnen };
    Kind kind = Kind::Berechnen;
    std::size_t target = 0;  // the entry or the fuel box
    std::string text;        // for EnterText; empty with `replace` clears the entry
    bool replace = false;    // the entry's text is selected and replaced, else appended to
    guitest::DialogAnswer answer = guitest::DialogAnswer::ClickOk;  // should an error come
};

// The next action at random. Now and then a new set of readings is queued: every entry replaced
// by a number or emptied, as a user does for the next measurement.
UserAction nextAction(Random& random, std::deque<UserAction>& queued);

std::string describe(const UserAction& action);

// Short texts that the keyboard can type are typed key by key through the X server. Others are
// inserted at the end as a paste inserts them: typing thousands of characters by XTest would
// take minutes, and most characters of other scripts and control characters have no key.
bool typedByKeys(const UserAction& action);

// Puts the text into the entry by real input: a click into it, End, Shift+Home and BackSpace
// when it is replaced, then the text typed or pasted.
void enterText(const WindowControls& window, const UserAction& action);

}  // namespace randomrun
