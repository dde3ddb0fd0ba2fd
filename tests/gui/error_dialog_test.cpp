// The general error handling's dialog, shown for an unreadable entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "forms/error_text.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/x_input.hpp"

namespace {

using guitest::DialogAnswer;
using guitest::Form1Test;
using guitest::SeenDialog;
using ::testing::Contains;

bool onScreen(const GdkRectangle& frame) {
    GdkScreen* screen = gdk_screen_get_default();
    return frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
           frame.x + frame.width <= gdk_screen_get_width(screen) &&
           frame.y + frame.height <= gdk_screen_get_height(screen);
}

class ErrorDialog : public Form1Test {
protected:
    // Puts the text into Edit1, with valid values in the others, and clicks "Berechnen".
    SeenDialog calculateWith(const std::string& edit1, DialogAnswer answer) {
        setText("Edit1", edit1);
        setText("Edit3", "3");
        setText("Edit4", "180");
        setText("Edit5", "20");
        return guitest::answerErrorDialog([this] { guitest::click(control("Button1")); }, answer);
    }
    static std::string textFor(const std::string& entry) {
        return forms::errorDialogText("\"" + entry + "\" is an invalid float");
    }
};

TEST_F(ErrorDialog, LooksAsTheGeneralErrorHandlingShowsIt) {
    const SeenDialog dialog = calculateWith("abc", DialogAnswer::ClickOk);
    ASSERT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.title, app().title());
    EXPECT_EQ(dialog.text,
              "\"abc\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
              "Press Abort to kill the program.");
    EXPECT_EQ(dialog.icon, GTK_STOCK_DIALOG_ERROR);
    EXPECT_EQ(dialog.okStock, GTK_STOCK_OK);
    EXPECT_TRUE(dialog.okIsDefault);
    EXPECT_TRUE(dialog.okHasFocus) << "Enter means OK";
    EXPECT_EQ(dialog.abortLabel, "Abort");
    EXPECT_FALSE(dialog.abortHasMnemonic);
}

TEST_F(ErrorDialog, IsModalCentredAndKeptAboveTheWindow) {
    const SeenDialog dialog = calculateWith("abc", DialogAnswer::ClickOk);
    ASSERT_TRUE(dialog.shown);
    EXPECT_TRUE(dialog.modal);
    EXPECT_EQ(dialog.transientFor, form().window());
    EXPECT_THAT(dialog.windowStates, Contains("_NET_WM_STATE_MODAL"));
    EXPECT_THAT(dialog.windowStates, Contains("_NET_WM_STATE_ABOVE"));
    GdkScreen* screen = gdk_screen_get_default();
    // Centred: the margins left and right, top and bottom differ by a pixel at most.
    EXPECT_LE(std::abs(2 * dialog.frame.x + dialog.frame.width - gdk_screen_get_width(screen)), 1);
    EXPECT_LE(std::abs(2 * dialog.frame.y + dialog.frame.height - gdk_screen_get_height(screen)),
              1);
}

TEST_F(ErrorDialog, EveryWayBackLeavesTheWindowAsItWas) {
    for (const DialogAnswer answer : {DialogAnswer::ClickOk, DialogAnswer::PressEnter,
                                      DialogAnswer::PressEscape, DialogAnswer::CloseRequest}) {
        SCOPED_TRACE(static_cast<int>(answer));
        EXPECT_TRUE(calculateWith("abc", answer).shown);
        EXPECT_EQ(text("Edit1"), "abc");
        EXPECT_EQ(text("Label13"), "");
        EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(form().window())));
        EXPECT_FALSE(app().terminated());
    }
    // ... and the window goes on working.
    setText("Edit1", "");
    guitest::click(control("Button1"));
    EXPECT_EQ(text("Label13"), "7.18%");
}

// Whatever the user types is shown exactly as typed, never read as markup or a format.
TEST_F(ErrorDialog, EntryTextIsShownLiterally) {
    const char* const entries[] = {
        "<b>%s%n&amp;",
        "%s%s%s%s%s%s%n%n%n",
        "<span foreground=\"red\">x</span>",
        "Grüße Ωμέγα 漢字 ١٢٣ \U0001F525",
        "1\t2",
        "5 %",
        "\x7f",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(calculateWith(entry, DialogAnswer::ClickOk).text, textFor(entry));
    }
}

// The whole text stays shown, wrapped inside words, and the buttons stay on the screen.
TEST_F(ErrorDialog, LongEntriesWrapAndKeepTheButtonsOnTheScreen) {
    for (const std::size_t length : {300, 100000}) {
        SCOPED_TRACE(length);
        std::string entry(length, 'W');
        entry.replace(length / 2, 3, "1.5");
        const SeenDialog dialog = calculateWith(entry, DialogAnswer::ClickOk);
        ASSERT_TRUE(dialog.shown);
        // GTK 2's entry keeps at most 65,535 characters of a longer text.
        const std::string typed = text("Edit1");
        EXPECT_GE(typed.size(), std::min<std::size_t>(length, 65000));
        EXPECT_TRUE(dialog.text == textFor(typed))
            << dialog.text.size() << " bytes shown for " << typed.size() << " typed";
        EXPECT_LE(dialog.textWrapWidth, dialog.textWidth) << "one long word must be broken";
        EXPECT_TRUE(onScreen(dialog.frame));
        EXPECT_TRUE(onScreen(dialog.okButton));
        EXPECT_TRUE(onScreen(dialog.abortButton));
    }
}

}  // namespace
