// The error dialog's text and title; needs no display.
#include <gtest/gtest.h>

#include "forms/error_text.hpp"
#include "forms/program_title.hpp"

namespace {

// A full stop is added only where the message lacks one, so an empty message leaves just ".";
// markup and percent signs pass through untouched.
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
        // The left operand must be a std::string, since two char pointers cannot be joined with +.
        EXPECT_EQ(forms::errorDialogText(c.message), std::string(c.first) + choices) << c.message;
    }
}

// Only the last extension goes ("a.b.c" gives "a.b"), a leading dot starts no extension, and a dot
// in a directory name does not count.
TEST(ProgramTitle, FileNameWithoutDirectoryAndExtension) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"kelmora", "kelmora"},         {"/usr/bin/kelmora", "kelmora"},
        {"./build/kelmora", "kelmora"}, {"/opt/kelmora.bin", "kelmora"},
        {"dir.d/kelmora", "kelmora"},   {"a.b.c", "a.b"},
        {".hidden", ".hidden"},         {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::programTitle(c.path), c.title) << c.path;
    }
}

}  // namespace
