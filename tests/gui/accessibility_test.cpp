// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of Form1 through the toolkit's accessibles, which the accessibility
// bridge passes on to AT-SPI.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_design.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/or_empty.hpp"

namespace {

using guitest::Form1Test;
using guitest::orEmpty;

AtkObject* accessibleOf(GtkWidget* widget) {
    return gtk_widget_get_accessible(widget);
}

// The accessible that `from` names for the relation, or nullptr.
AtkObject* relationTarget(AtkObject* from, AtkRelationType type) {
    AtkRelationSet* relations = atk_object_ref_relation_set(from);
    AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type);
    AtkObject* target = nullptr;
    if (relation != nullptr && atk_relation_get_target(relation)->len == 1) {
        target = ATK_OBJECT(g_ptr_array_index(atk_relation_get_target(relation), 0));
    }
    g_object_unref(relations);
    return target;
}

class Accessibility : public Form1Test {};

// Each control is offered as what it is, through the toolkit's own accessible of it: a screen
// reader says "text", "label", "check box" or "push button" after its name, and the entry offers
// its text for editing, the buttons and boxes their click.
TEST_F(Accessibility, EachControlIsOfferedAsWhatItIs) {
    using guitest::DesignKind;
    for (const guitest::DesignControl& designed : guitest::form1Design()) {
        SCOPED_TRACE(designed.name);
        GtkWidget* widget = control(designed.name);
        AtkObject* accessible = accessibleOf(widget);
        ASSERT_TRUE(GTK_IS_ACCESSIBLE(accessible));
        EXPECT_EQ(gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)), widget);
        switch (designed.kind) {
            case DesignKind::TextLabel:
            case DesignKind::FixedLabel:
                EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_LABEL);
                EXPECT_TRUE(ATK_IS_TEXT(accessible));
                break;
            case DesignKind::Entry:
                EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_TEXT);
                EXPECT_TRUE(ATK_IS_EDITABLE_TEXT(accessible));
                break;
            case DesignKind::CheckBox:
                EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_CHECK_BOX);
                EXPECT_TRUE(ATK_IS_ACTION(accessible));
                break;
            case DesignKind::Button:
                EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_PUSH_BUTTON);
                EXPECT_TRUE(ATK_IS_ACTION(accessible));
                break;
        }
    }
}

TEST_F(Accessibility, EachEntryIsNamedAndLabelledByItsCaption) {
    const struct {
        const char* entry;
        const char* label;
        const char* name;
    } entries[] = {
        {"Edit1", "Label5", "CO%"},      {"Edit2", "Label6", "CO2%"},    {"Edit3", "Label7", "O2%"},
        {"Edit4", "Label8", "Abgas °C"}, {"Edit5", "Label9", "Luft °C"},
    };
    for (const auto& expected : entries) {
        SCOPED_TRACE(expected.entry);
        AtkObject* entry = accessibleOf(control(expected.entry));
        AtkObject* label = accessibleOf(control(expected.label));
        EXPECT_EQ(orEmpty(atk_object_get_name(entry)), expected.name);
        EXPECT_EQ(relationTarget(entry, ATK_RELATION_LABELLED_BY), label);
        EXPECT_EQ(relationTarget(label, ATK_RELATION_LABEL_FOR), entry);
    }
}

TEST_F(Accessibility, EachResultLabelSaysWhatItShowsForWhichFuel) {
    const char* const fuels[] = {"Heizoel EL", "Erdgas", "Stadtgas", "Propan-/Flüssiggas"};
    for (std::size_t fuel = 0; fuel < guitest::kFuelRows.size(); ++fuel) {
        const guitest::FuelRow& row = guitest::kFuelRows[fuel];
        EXPECT_EQ(orEmpty(atk_object_get_description(accessibleOf(control(row.loss)))),
                  std::string("Abgasverlust ") + fuels[fuel])
            << row.loss;
        EXPECT_EQ(orEmpty(atk_object_get_description(accessibleOf(control(row.efficiency)))),
                  std::string("Wirkungsgrad ") + fuels[fuel])
            << row.efficiency;
    }
}

TEST_F(Accessibility, ButtonsAndBoxesAreNamedByTheirCaptions) {
    EXPECT_EQ(orEmpty(atk_object_get_name(accessibleOf(control("Button1")))), "Berechnen");
    EXPECT_EQ(orEmpty(atk_object_get_name(accessibleOf(control("CheckBox4")))),
              "Propan-/Flüssiggas");
}

// What the accessibility bridge would pass on to a screen reader as notifications: the names of
// the notifications that appear, heard as the bridge hears them, through an emission hook on
// every accessible's state changes.
class HeardNotifications {
public:
    HeardNotifications()
        : signal_(g_signal_lookup("state-change", ATK_TYPE_OBJECT)),
          hook_(g_signal_add_emission_hook(signal_, 0, &HeardNotifications::hear, this, nullptr)) {}
    ~HeardNotifications() { g_signal_remove_emission_hook(signal_, hook_); }
    HeardNotifications(const HeardNotifications&) = delete;
    HeardNotifications& operator=(const HeardNotifications&) = delete;

    const std::vector<std::string>& names() const { return names_; }

private:
    static gboolean hear(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* values,
                         gpointer self) {
        auto* object = ATK_OBJECT(g_value_get_object(&values[0]));
        const std::string state = g_value_get_string(&values[1]);
        if (atk_object_get_role(object) == ATK_ROLE_NOTIFICATION && state == "showing" &&
            g_value_get_boolean(&values[2]) != FALSE) {
            static_cast<HeardNotifications*>(self)->names_.push_back(
                orEmpty(atk_object_get_name(object)));
        }
        return TRUE;
    }

    guint signal_;
    gulong hook_;
    std::vector<std::string> names_;
};

// "Berechnen" pressed from the keyboard's place on it: what a screen reader hears, and where the
// focus is afterwards.
class ResultAnnouncement : public Accessibility {
protected:
    void calculate(const char* o2, const char* flueGas, const char* air, const char* fuelBox) {
        setText("Edit3", o2);
        setText("Edit4", flueGas);
        setText("Edit5", air);
        gtk_toggle_button_set_active(form().checkBox(fuelBox), TRUE);
        gtk_widget_grab_focus(control("Button1"));
        gtk_button_clicked(GTK_BUTTON(control("Button1")));
        guitest::processEvents();
    }
    GtkWidget* focus() { return gtk_window_get_focus(form().window()); }
};

TEST_F(ResultAnnouncement, SaysTheFuelAndBothResultsAsShown) {
    const struct {
        const char* o2;
        const char* flueGas;
        const char* air;
        const char* fuelBox;
        const char* said;
    } cases[] = {
        {"3", "180", "20", "CheckBox2", "Erdgas: Abgasverlust 7.34%, Wirkungsgrad 92.66%"},
        {"", "180", "20", "CheckBox4",
         "Propan-/Flüssiggas: Abgasverlust 0.00%, Wirkungsgrad 100.00%"},
        {"25", "150", "15", "CheckBox3",
         "O2% auf 20 begrenzt. Stadtgas: Abgasverlust 77.23%, Wirkungsgrad 22.77%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const HeardNotifications heard;
        calculate(c.o2, c.flueGas, c.air, c.fuelBox);
        EXPECT_EQ(heard.names(), std::vector<std::string>{c.said});
        EXPECT_EQ(focus(), control("Button1"));
    }
}

// The window's accessible does not list the notification: a screen reader's review of the window
// finds what it found before.
TEST_F(ResultAnnouncement, LeavesTheWindowsAccessibleTreeAsItWas) {
    AtkObject* window = accessibleOf(GTK_WIDGET(form().window()));
    const gint children = atk_object_get_n_accessible_children(window);
    calculate("3", "180", "20", "CheckBox2");
    EXPECT_EQ(atk_object_get_n_accessible_children(window), children);
}

TEST_F(ResultAnnouncement, NothingIsSaidWithoutAResult) {
    const HeardNotifications heard;
    calculate("3", "", "20", "CheckBox1");
    EXPECT_EQ(heard.names(), std::vector<std::string>{});
    EXPECT_EQ(focus(), control("Button1"));
}

TEST_F(ResultAnnouncement, AnUnreadableEntryIsLeftToTheErrorDialog) {
    const HeardNotifications heard;
    const guitest::SeenDialog dialog = guitest::answerErrorDialog(
        [&] { calculate("abc", "180", "20", "CheckBox1"); }, guitest::DialogAnswer::ClickOk);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(heard.names(), std::vector<std::string>{});
}

}  // namespace
