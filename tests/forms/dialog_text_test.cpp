// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog's text and title; needs no display.
#include <gtest/gtest.h>

#include "forms/application.hpp"
#include "forms/error_dialog.hpp"

namespace {

// Checks two pure text functions: the one that builds the error dialog's text from a message, and
// the one that derives a title from a program name. A full stop is added unless the message ends
// with one, so an empty message gives "." alone, and markup or percent signs pass through
// unchanged.
TEST(ErrorDialogText, MessageBecomesASentenceFollowedByTheChoices) {
    const char* choices =
        "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    const struct {
        const char* message;
        const char* first;
    } cases[] = {
        {"\"abc\" is an invalid float", "\"abc\" is an invalid float."},
        {"ends with a full stop.", "ends with a full stop."},
        {"", "."},
        {"<b>%s%n&amp;", "<b>%s%n&amp;."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::errorDialogText(c.message), std::string(c.first) + choices) << c.message;
    }
}

// Only the last extension goes, so "a.b.c" gives "a.b"; a dot in first place starts no extension.
TEST(ProgramTitle, ProgramNameWithoutExtension) {
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"kelmora", "kelmora"},
        {"kelmora.bin", "kelmora"},
        {"a.b.c", "a.b"},
        {".hidden", ".hidden"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::programTitle(c.name), c.title) << c.name;
    }
}

}  // namespace
