// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the fresh window, the keyboard order and the ways the program ends.
#include <X11/keysym.h>
#include <fenv.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/flue_gas.hpp"
#include "tests/gui/support/captured_stream.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_input.hpp"
#include "window/tform1.hpp"

namespace {

using guitest::Form1Test;

// Gives the builder name of the window's focus widget. No focus widget, one that isn't buildable
// and one without a name all end as "(none)", because a std::string must not be built from a null
// pointer.
std::string focusName(GtkWindow* window) {
    GtkWidget* focus = gtk_window_get_focus(window);
    const gchar* name = focus != nullptr && GTK_IS_BUILDABLE(focus)
                            ? gtk_buildable_get_name(GTK_BUILDABLE(focus))
                            : nullptr;
    return name == nullptr ? "(none)" : name;
}

class Startup : public Form1Test {};

TEST_F(Startup, FreshWindowIsEmptyWithHeizoelChecked) {
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Label13", "Label14",
                             "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"}) {
        // The name goes into the failure message, since the loop checks thirteen widgets with one
        // line.
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_TRUE(checked("CheckBox1"));
    EXPECT_FALSE(checked("CheckBox2"));
    EXPECT_FALSE(checked("CheckBox3"));
    EXPECT_FALSE(checked("CheckBox4"));
    EXPECT_EQ(focusName(form().window()), "Edit1");
}

// Takes no step of its own: the values must already be in place once the fixture has set up the
// form.
TEST_F(Startup, CreateSetsTheFuelNumberAndFillsTheFuelTable) {
    EXPECT_EQ(window::INDEX, 1);
    EXPECT_EQ(calc::A1[1], 0.5);
    EXPECT_EQ(calc::C[4], 14.0);
}

TEST_F(Startup, TabWalksEntriesBoxesButtonsAndThenTheLastBox) {
    // pressKey names no window, so the form needs the keyboard focus before the first Tab.
    guitest::focusWindow(form().window());
    // Focus starts on Edit1, so the list begins with the widget after it. Eleven Tabs make one
    // full round, ending on Edit1 again.
    const std::vector<std::string> forward = {"Edit2",     "Edit3",     "Edit4",     "Edit5",
                                              "CheckBox1", "CheckBox2", "CheckBox3", "Button1",
                                              "Button2",   "CheckBox4", "Edit1"};
    for (const std::string& next : forward) {
        guitest::pressKey(XK_Tab);
        EXPECT_EQ(focusName(form().window()), next);
    }
    // Starts from Edit1, where the forward walk ended, so the first step back must wrap round to
    // CheckBox4.
    const std::vector<std::string> backward = {"CheckBox4", "Button2", "Button1", "CheckBox3"};
    for (const std::string& previous : backward) {
        guitest::pressKey(XK_Tab, true);
        EXPECT_EQ(focusName(form().window()), previous);
    }
}

TEST_F(Startup, BeendenClosesTheWindowAndEndsTheLoop) {
    // Text that is not a number must not keep the window from closing.
    setText("Edit1", "whatever");
    guitest::click(control("Button2"));
    EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(form().window())));
    EXPECT_TRUE(app().terminated());
}

TEST_F(Startup, CloseRequestOfTheWindowManagerEndsLikeBeenden) {
    guitest::requestClose(form().window());
    EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(form().window())));
    EXPECT_TRUE(app().terminated());
}

TEST(Application, MasksFloatingPointTrapsItself) {
    // Traps are off by default in glibc, so without switching them on first the check below would
    // pass even if makeApplication did nothing about them.
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    const auto app = guitest::makeApplication();
    EXPECT_EQ(fegetexcept() & (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// The run under a German locale shows something only if GTK really took it from the environment.
TEST(Application, TakesTheLocaleFromTheEnvironment) {
    // Must come before the locale queries: a C program stays in the "C" locale until something
    // calls setlocale.
    const auto app = guitest::makeApplication();
    const char* wanted = std::getenv("LC_ALL");
    // substr copes with values shorter than five characters: "de_DE.UTF-8" goes on to the checks,
    // "C" is skipped.
    if (wanted == nullptr || std::string_view(wanted).substr(0, 5) != "de_DE") {
        GTEST_SKIP() << "not the German run";
    }
    // With a null locale, setlocale only reports the current setting and changes nothing.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), wanted);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST(Application, TitleIsTheProgramFileName) {
    const auto app = guitest::makeApplication();
    EXPECT_EQ(app->title(), "window_tests");
}

// The whole start-up as main() runs it: the loop runs until "Beenden", then status 0.
TEST(Application, RunShowsFormOneAndReturnsZeroAfterBeenden) {
    const auto app = guitest::makeApplication();
    // runForm1 returns only after the loop has ended, so the click has to be scheduled beforehand.
    // The timer fires inside that loop every 20 ms; returning TRUE keeps it, FALSE removes it
    // after the one click.
    g_timeout_add(
        20,
        [](gpointer /*data*/) -> gboolean {
            GtkWidget* form = guitest::findToplevel("Form1");
            if (form == nullptr || gtk_widget_get_mapped(form) == FALSE) {
                return TRUE;  // not shown yet: look again
            }
            gtk_button_clicked(GTK_BUTTON(guitest::findWidget(form, "Button2")));
            return FALSE;
        },
        nullptr);
    // Declared before the run because the stream must stay open while runForm1 can write to it;
    // empty text means that nothing was reported.
    guitest::CapturedStream errors;
    EXPECT_EQ(guitest::runForm1(*app, errors.file()), 0);
    EXPECT_EQ(errors.text(), "");
}

}  // namespace
