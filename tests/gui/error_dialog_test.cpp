// SPDX-License-Identifier: GPL-3.0-or-later
// The general error handling's dialog, shown for an unreadable entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "forms/error_dialog.hpp"
#include "tests/gui/support/dialog_text.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/or_empty.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"
#include "tests/gui/support/x_properties.hpp"

namespace {

using guitest::DialogAnswer;
using guitest::Form1Test;
using guitest::orEmpty;
using guitest::SeenDialog;
using ::testing::Contains;
using ::testing::ElementsAreArray;

bool onScreen(const GdkRectangle& frame) {
    return frame.width > 0 && frame.height > 0 && guitest::contains(guitest::screenArea(), frame);
}

// The widget name of the dialog's focus widget.
std::string focused(GtkWidget* dialog) {
    GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(dialog));
    return widget == nullptr ? "(none)" : gtk_widget_get_name(widget);
}

// The colours of the scrolled text as drawn, focus ring and all.
std::vector<std::uint32_t> drawnText(GtkWidget* scrolled) {
    GtkWidget* dialog = gtk_widget_get_toplevel(scrolled);
    GdkRectangle frame = guitest::allocationOf(scrolled);
    gtk_widget_translate_coordinates(scrolled, dialog, 0, 0, &frame.x, &frame.y);
    GdkPixbuf* pixbuf = guitest::drawnPixels(gtk_widget_get_window(dialog), frame);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            pixels.push_back(guitest::rgbAt(pixbuf, x, y));
        }
    }
    g_object_unref(pixbuf);
    return pixels;
}

std::size_t differing(const std::vector<std::uint32_t>& pixels,
                      const std::vector<std::uint32_t>& others) {
    if (pixels.size() != others.size()) {
        return std::max(pixels.size(), others.size());
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        count += pixels[i] != others[i] ? 1 : 0;
    }
    return count;
}

class ErrorDialog : public Form1Test {
protected:
    // Puts the text into Edit1, with valid values in the others, and clicks "Berechnen"; `use`
    // gets the dialog before it is answered.
    SeenDialog calculateWith(const std::string& edit1, DialogAnswer answer,
                             const std::function<void(GtkWidget*)>& use = {}) {
        setText("Edit1", edit1);
        setText("Edit3", "3");
        setText("Edit4", "180");
        setText("Edit5", "20");
        return guitest::answerErrorDialog([this] { guitest::click(control("Button1")); }, answer,
                                          use);
    }
    // Long enough to scroll: some eighty wrapped lines.
    static std::string longEntry() { return std::string(5000, 'W'); }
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
    EXPECT_EQ(dialog.icon, "dialog-error");
    EXPECT_EQ(dialog.okText, "OK");
    EXPECT_TRUE(dialog.okIsDefault);
    EXPECT_TRUE(dialog.okHasFocus) << "Enter means OK";
    EXPECT_EQ(dialog.abortLabel, "Abort");
    EXPECT_FALSE(dialog.abortHasMnemonic);
}

// The message names the buttons "OK" and "Abort", whatever the language of the desktop; GTK's own
// OK button is renamed by many of its translations. The tests run under such locales too (see
// CMakeLists.txt), which must then be in effect.
TEST_F(ErrorDialog, ButtonsReadOkAndAbortWhateverTheLocale) {
    const std::string locale = std::setlocale(LC_MESSAGES, nullptr);
    if (const char* wanted = std::getenv("LC_ALL")) {
        ASSERT_EQ(locale, wanted) << "the locale is not available (LOCPATH)";
    }
    // The toolkit's own OK button reads as its translation of "_OK".
    const char* gtksOwn = g_dgettext("gtk30", "_OK");
    const std::string language = locale.substr(0, locale.find('_'));
    if (language == "fr" || language == "tr" || language == "es") {
        EXPECT_STRNE(gtksOwn, "_OK") << "GTK's translation for " << locale << " is not used";
    }
    RecordProperty("gtk_ok_label", gtksOwn);

    const SeenDialog dialog = calculateWith("abc", DialogAnswer::PressEnter);
    ASSERT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.okText, "OK");
    EXPECT_EQ(dialog.abortLabel, "Abort");
    EXPECT_EQ(dialog.text,
              "\"abc\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
              "Press Abort to kill the program.");
}

TEST_F(ErrorDialog, IsModalCentredAndKeptAboveTheWindow) {
    const SeenDialog dialog = calculateWith("abc", DialogAnswer::ClickOk);
    ASSERT_TRUE(dialog.shown);
    EXPECT_TRUE(dialog.modal);
    EXPECT_EQ(dialog.transientFor, form().window());
    EXPECT_THAT(dialog.windowStates, Contains("_NET_WM_STATE_MODAL"));
    EXPECT_THAT(dialog.windowStates, Contains("_NET_WM_STATE_ABOVE"));
    const GdkRectangle screen = guitest::screenArea();
    // Centred: the margins left and right, top and bottom differ by a pixel at most.
    EXPECT_LE(std::abs(2 * dialog.frame.x + dialog.frame.width - screen.width), 1);
    EXPECT_LE(std::abs(2 * dialog.frame.y + dialog.frame.height - screen.height), 1);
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

// Tab visits only what the user can see take the focus and use: the buttons, and the text when
// it scrolls. Each row starts at the first focus and presses Tab (or Shift+Tab) three times.
TEST_F(ErrorDialog, TabStopsAreTheButtonsAndTheTextOnlyWhenItScrolls) {
    const struct {
        const char* what;
        std::string entry;
        bool backward;
        std::vector<std::string> stops;
    } cases[] = {
        {"short, Tab", "abc", false, {"OkButton", "AbortButton", "OkButton", "AbortButton"}},
        {"short, Shift+Tab", "abc", true, {"OkButton", "AbortButton", "OkButton", "AbortButton"}},
        {"long, Tab",
         longEntry(),
         false,
         {"OkButton", "ErrorTextScroll", "AbortButton", "OkButton"}},
        {"long, Shift+Tab",
         longEntry(),
         true,
         {"OkButton", "AbortButton", "ErrorTextScroll", "OkButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> stops;
        const SeenDialog dialog =
            calculateWith(c.entry, DialogAnswer::PressEscape, [&](GtkWidget* shown) {
                guitest::focusWindow(GTK_WINDOW(shown));
                stops.push_back(focused(shown));
                for (int press = 0; press < 3; ++press) {
                    guitest::pressKey(XK_Tab, c.backward);
                    stops.push_back(focused(shown));
                }
            });
        ASSERT_TRUE(dialog.shown);
        EXPECT_THAT(stops, ElementsAreArray(c.stops));
    }
}

TEST_F(ErrorDialog, ScrollingTextShowsItsFocusAndTheArrowKeysScrollIt) {
    const SeenDialog dialog =
        calculateWith(longEntry(), DialogAnswer::PressEscape, [](GtkWidget* shown) {
            guitest::focusWindow(GTK_WINDOW(shown));
            GtkWidget* scrolled = guitest::findWidget(shown, "ErrorTextScroll");
            ASSERT_NE(scrolled, nullptr);
            GtkAdjustment* lines =
                gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
            // A theme draws the texts of a window without the keyboard's focus paler.
            ASSERT_TRUE(guitest::waitUntil(
                [shown] { return gtk_window_is_active(GTK_WINDOW(shown)) != FALSE; }));
            const std::vector<std::uint32_t> unfocused = drawnText(scrolled);

            guitest::pressKey(XK_Tab);
            ASSERT_EQ(focused(shown), "ErrorTextScroll");
            EXPECT_GT(differing(drawnText(scrolled), unfocused), 0U) << "no focus ring drawn";
            guitest::pressKey(XK_Down);
            guitest::pressKey(XK_Down);
            const double twoDown = gtk_adjustment_get_value(lines);
            EXPECT_GT(twoDown, 0.0);
            guitest::pressKey(XK_Up);
            EXPECT_GT(gtk_adjustment_get_value(lines), 0.0);
            EXPECT_LT(gtk_adjustment_get_value(lines), twoDown);

            guitest::pressKey(XK_Tab);
            EXPECT_EQ(focused(shown), "AbortButton");
            // Back at the top, the text looks as it did before it had the focus.
            gtk_adjustment_set_value(lines, 0.0);
            EXPECT_TRUE(guitest::waitUntil([&] {
                return differing(drawnText(scrolled), unfocused) == 0U;
            })) << "the focus ring stays behind";
        });
    EXPECT_TRUE(dialog.shown);
}

// A screen reader reads an alert out when it opens; its description is the whole message.
TEST_F(ErrorDialog, ScreenReadersSeeAnAlertDescribedByTheText) {
    for (const std::string& entry : {std::string("abc"), std::string("<b>%s\n")}) {
        SCOPED_TRACE(entry);
        AtkRole role = ATK_ROLE_INVALID;
        std::string description;
        std::string iconName;
        calculateWith(entry, DialogAnswer::ClickOk, [&](GtkWidget* shown) {
            AtkObject* accessible = gtk_widget_get_accessible(shown);
            role = atk_object_get_role(accessible);
            description = orEmpty(atk_object_get_description(accessible));
            GtkWidget* icon = guitest::findWidgetOfType(shown, GTK_TYPE_IMAGE);
            iconName = orEmpty(atk_object_get_name(gtk_widget_get_accessible(icon)));
        });
        EXPECT_EQ(role, ATK_ROLE_ALERT);
        EXPECT_EQ(description, textFor(entry));
        EXPECT_EQ(iconName, "Error");
    }
}

// At every resolution of the desktop the dialog grows as a plain message dialog grows, keeping
// the same proportion to it as at 96 dpi within 3 % (the two wrap their texts differently: the
// toolkit balances a short text's lines), and shows the message in its four designed lines, all
// of them whole and without a scrolled pane.
class ErrorDialogAt : public ErrorDialog, public ::testing::WithParamInterface<int> {
protected:
    struct Seen {
        SeenDialog dialog;
        guitest::ShownText text;
        int plainWidth = 0;
    };
    Seen openAt(int dpi) {
        guitest::setScreenResolution(dpi);
        guitest::processEvents();
        Seen seen;
        seen.dialog = calculateWith("abc", DialogAnswer::ClickOk, [&seen](GtkWidget* dialog) {
            seen.text = guitest::shownText(dialog);
            seen.plainWidth = guitest::plainMessageDialogWidth(textFor("abc"));
        });
        return seen;
    }
};

TEST_P(ErrorDialogAt, ShowsTheFourLinesWholeAndGrowsAsAPlainMessageDialog) {
    const Seen designed = openAt(96);
    const Seen seen = openAt(GetParam());
    ASSERT_TRUE(designed.dialog.shown && seen.dialog.shown);
    EXPECT_EQ(seen.dialog.text, textFor("abc"));
    EXPECT_EQ(seen.text.lines, 4);
    EXPECT_EQ(seen.text.wholeLines, 4);
    EXPECT_FALSE(seen.text.scrolls);
    const double proportion = static_cast<double>(seen.text.dialogWidth) / seen.plainWidth;
    const double designedProportion =
        static_cast<double>(designed.text.dialogWidth) / designed.plainWidth;
    EXPECT_NEAR(proportion, designedProportion, designedProportion * 0.03)
        << seen.text.dialogWidth << " pixels wide where a plain message dialog is "
        << seen.plainWidth << "; at 96 dpi " << designed.text.dialogWidth << " and "
        << designed.plainWidth;
    std::printf("at %d dpi: the dialog %d pixels wide, a plain message dialog %d\n", GetParam(),
                seen.text.dialogWidth, seen.plainWidth);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ErrorDialogAt, ::testing::Values(96, 144, 192, 288),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

}  // namespace
