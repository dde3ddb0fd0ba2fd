// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of Form1 through the GTK 2 accessibility bridge (gail is loaded).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

TEST_F(Accessibility, BridgeIsLoaded) {
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(accessibleOf(control("Edit1"))), "GailEntry");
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

}  // namespace
