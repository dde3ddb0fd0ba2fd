// SPDX-License-Identifier: GPL-3.0-or-later
// A description that cannot become a working Form1 stops the start-up with a clear message and
// status 1, and leaves no window behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "forms/description_error.hpp"
#include "tests/gui/support/captured_stream.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "window/form1_description.hpp"
#include "window/tform1.hpp"

namespace {

using ::testing::HasSubstr;

// One edit of the real description and the complaint it must cause. The texts to replace are
// std::string because one pair is joined from kLabel19Layout at run time, and a plain pointer into
// such a temporary would dangle.
struct Fault {
    const char* what;
    std::string from;  // replaced in the real description ...
    std::string to;    // ... by this
    // Only a part of the expected message. Where it is just "form description: ", the rest of the
    // wording is left open.
    const char* message;
};

// Replaces the first occurrence only, so `from` has to be long enough to hit the intended control.
// If the description no longer contains it, the expectation names the lost text and replace() then
// throws std::out_of_range, so a stale fault cannot pass unnoticed.
std::string withFault(const Fault& fault) {
    std::string description(window::form1Description());
    const std::size_t at = description.find(fault.from);
    EXPECT_NE(at, std::string::npos) << fault.from;
    return description.replace(at, fault.from.size(), fault.to);
}

// Counts only windows that are shown; toplevels() counts hidden ones too.
int visibleToplevels() {
    int count = 0;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        count += gtk_widget_get_visible(GTK_WIDGET(item->data)) != FALSE ? 1 : 0;
    }
    // Frees the list alone. The windows in it still belong to GTK and must not be unreferenced
    // here.
    g_list_free(toplevels);
    return count;
}

// Hidden windows count as well, because a form that fails halfway through its creation may never
// have been shown.
int toplevels() {
    GList* list = gtk_window_list_toplevels();
    const int count = static_cast<int>(g_list_length(list));
    g_list_free(list);
    return count;
}

// Why Form1 cannot be created from that description, or "(created)".
std::string startFailure(forms::Application& app, const std::string& description) {
    try {
        // The view points into the caller's string, which outlives this call. Returning a view of
        // a temporary here would leave it dangling.
        app.createMainForm<window::TForm1>(
            [&description] { return std::string_view(description); });
    } catch (const forms::DescriptionError& error) {
        // Only a DescriptionError counts as a reason; another exception type passes through and
        // fails the test.
        return error.what();
    }
    // None of the expected messages occurs in this text, so a fault that is wrongly accepted fails
    // the comparison and shows up as "(created)".
    return "(created)";
}

// Label19's properties up to its ellipsis, as Form1.ui writes them.
const std::string kLabel19Layout =
    "\n"
    "            <property name=\"width-request\">129</property>\n"
    "            <property name=\"height-request\">29</property>\n"
    "            <property name=\"xalign\">0</property>\n"
    "            <property name=\"yalign\">0</property>\n";

// Each fault goes through withFault() and startFailure(), with the windows counted before and
// after. The faults range from broken markup through unknown names and values to controls that are
// missing or of the wrong kind for TForm1.
TEST(BrokenDescription, EachFaultStopsTheStartWithItsReason) {
    const Fault faults[] = {
        {"truncated", "<object class=\"GtkButton\" id=\"Button2\">",
         "<object class=", "form description: "},
        {"unknown handler", "handler=\"Button1Click\"", "handler=\"Button1Klick\"",
         "no handler named \"Button1Klick\" for \"clicked\" of Button1"},
        {"create handler unknown", "handler=\"Form1Create\"", "handler=\"FormCreate\"",
         "no handler named \"FormCreate\" for \"create\" of Form1"},
        {"unknown signal", "name=\"toggled\" handler=\"CheckBox2Change\"",
         "name=\"toggeled\" handler=\"CheckBox2Change\"",
         "Invalid signal 'toggeled' for type 'GtkCheckButton'"},
        {"point size not a number", "-*-*-200-*-", "-*-*-2oo-*-",
         "point size \"2oo\" is not a size"},
        {"unknown weight", "-arial-medium-r-normal-*-*-200", "-arial-mediun-r-normal-*-*-200",
         "\"mediun\" is not a weight, slant, width or style"},
        {"unknown slant", "-arial-medium-r-normal-*-*-200", "-arial-medium-x-normal-*-*-200",
         "unknown slant \"x\""},
        {"unknown style", "<col id=\"3\">bold italic</col>", "<col id=\"3\">bold slanted</col>",
         "unknown style \"slanted\""},
        {"unknown colour", "#800000", "#80000", "unknown colour \"#80000\""},
        {"font of an unknown control", "<col id=\"0\">Label20</col><col id=\"1\">N</col>",
         "<col id=\"0\">Label21</col><col id=\"1\">N</col>",
         "ControlFonts: no control named Label21"},
        {"unknown font", "<col id=\"0\">Button2</col><col id=\"1\">NB</col>",
         "<col id=\"0\">Button2</col><col id=\"1\">B</col>",
         "ControlFonts: no font named \"B\" for Button2"},
        {"tab stop of an unknown control", "<col id=\"0\">CheckBox4</col><col id=\"1\">10</col>",
         "<col id=\"0\">CheckBox5</col><col id=\"1\">10</col>", "TabOrder: no control named"},
        {"tab stop of the window itself", "<col id=\"0\">CheckBox4</col><col id=\"1\">10</col>",
         "<col id=\"0\">Form1</col><col id=\"1\">10</col>", "TabOrder: Form1 is in no container"},
        {"control of the class missing", "id=\"Label16\"", "id=\"Label21\"",
         "Form1: no control named Label16"},
        {"entry of another kind", "<object class=\"GtkEntry\" id=\"Edit2\">",
         "<object class=\"GtkLabel\" id=\"Edit2\">", "Edit2 is not an entry"},
        {"check box of another kind", "<object class=\"GtkCheckButton\" id=\"CheckBox2\">",
         "<object class=\"GtkToggleButton\" id=\"CheckBox2\">", "CheckBox2 is not a check box"},
        // A button takes the label's places and alignments, not its ellipsis.
        {"result label of another kind",
         "<object class=\"GtkLabel\" id=\"Label19\">" + kLabel19Layout +
             "            <property name=\"ellipsize\">end</property>\n",
         "<object class=\"GtkButton\" id=\"Label19\">" + kLabel19Layout, "Label19 is not a label"},
        {"unknown class", "class=\"GtkEntry\"", "class=\"GtkEdit\"", "GtkEdit"},
        {"unknown property", "<property name=\"width-request\">144</property>",
         "<property name=\"widht-request\">144</property>",
         "Invalid property: GtkCheckButton.widht-request"},
        {"property value", "<property name=\"justify\">center</property>",
         "<property name=\"justify\">middle</property>", "form description: "},
        {"no form window", "<object class=\"FormWindow\" id=\"Form1\">",
         "<object class=\"GtkWindow\" id=\"Form1\">", "Invalid property: GtkWindow.left"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // A new application for each fault, so that no failed start can influence the next one.
        const auto app = guitest::makeApplication();
        const std::string description = withFault(fault);
        // Counted after the application exists, so a window that came with it would not be
        // mistaken for a leftover of the form.
        const int before = toplevels();
        EXPECT_THAT(startFailure(*app, description), HasSubstr(fault.message));
        EXPECT_EQ(toplevels(), before) << "a half-built window is left";
        // Zero outright, not compared with an earlier count: no window may be on show after a
        // failed start.
        EXPECT_EQ(visibleToplevels(), 0);
    }
}

// What main() does with such a fault: the reason on stderr, status 1, no event loop.
TEST(BrokenDescription, RunNamesTheReasonAndReturnsOne) {
    const auto app = guitest::makeApplication();
    // withFault() reads only the two texts, so the label and the message stay empty.
    const std::string description =
        withFault({"", "handler=\"Button2Click\"", "handler=\"Button2Clicked\"", ""});
    guitest::CapturedStream errors;
    EXPECT_EQ(app->run<window::TForm1>([&description] { return std::string_view(description); },
                                       errors.file()),
              1);
    // The whole output is compared, so a second line or an additional warning on this stream would
    // fail the test too.
    EXPECT_EQ(errors.text(),
              "window_tests: no handler named \"Button2Clicked\" for \"clicked\" of Button2\n");
}

// The source can fail in two ways, by returning nothing or by throwing when it is called. run()
// must turn both into status 1 and a message.
TEST(BrokenDescription, MissingOrEmptyDescriptionStopsTheStart) {
    const struct {
        const char* what;
        forms::Application::DescriptionSource description;
    } cases[] = {
        {"empty", [] { return std::string_view(); }},
        {"missing",
         []() -> std::string_view {
             throw forms::DescriptionError("the description of Form1 is missing");
         }},
    };
    // Both cases share one application, so the second also shows that run() can be called again
    // after a failed start.
    const auto app = guitest::makeApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the first message out of the second comparison.
        guitest::CapturedStream errors;
        EXPECT_EQ(app->run<window::TForm1>(c.description, errors.file()), 1);
        // The pattern has to match the entire text: the program's name, at least one character of
        // reason and a final line break. The wording itself is left open.
        EXPECT_THAT(errors.text(), ::testing::MatchesRegex("window_tests: .+\n"));
    }
}

}  // namespace
