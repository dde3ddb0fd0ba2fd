// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tform1.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/entry_reading.hpp"
#include "calc/flue_gas.hpp"
#include "calc/result_text.hpp"
#include "forms/announcement.hpp"
#include "forms/signal_wiring.hpp"

namespace window {

std::uint8_t INDEX = 0;

namespace {

using forms::Handler;

constexpr std::array<Handler<TForm1>, 7> kHandlers{{
    {"Form1Create", &TForm1::Form1Create},
    {"Button1Click", &TForm1::Button1Click},
    {"Button2Click", &TForm1::Button2Click},
    {"CheckBox1Change", &TForm1::CheckBox1Change},
    {"CheckBox2Change", &TForm1::CheckBox2Change},
    {"CheckBox3Change", &TForm1::CheckBox3Change},
    {"CheckBox4Change", &TForm1::CheckBox4Change},
}};

constexpr std::uint8_t kFirstFuel = 1;
constexpr std::uint8_t kLastFuel = 4;

// The names that the description gives the controls of each fuel: check box, loss, efficiency.
struct FuelRowNames {
    std::string_view checkBox;
    std::string_view loss;
    std::string_view efficiency;
};
constexpr std::array<FuelRowNames, calc::kFuelSlots> kFuelRowNames{{
    {},
    {"CheckBox1", "Label13", "Label16"},  // Heizoel EL
    {"CheckBox2", "Label14", "Label17"},  // Erdgas
    {"CheckBox3", "Label15", "Label18"},  // Stadtgas
    {"CheckBox4", "Label19", "Label20"},  // Propan-/Fluessiggas
}};

double readEdit(GtkEntry* edit) {
    return calc::readEntry(gtk_entry_get_text(edit));
}

std::string textOf(GtkLabel* label) {
    return gtk_label_get_text(label);
}

}  // namespace

TForm1::TForm1() : Form(forms::handlersOf(*this, kHandlers)) {}

void TForm1::bindControls() {
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    o2Caption_ = label("Label7");
    lossCaption_ = label("Label11");
    efficiencyCaption_ = label("Label12");
    for (std::uint8_t fuel = kFirstFuel; fuel <= kLastFuel; ++fuel) {
        const FuelRowNames& names = kFuelRowNames[fuel];
        fuelRows_[fuel] = {checkBox(names.checkBox), label(names.loss), label(names.efficiency)};
    }
}

void TForm1::Form1Create() {
    INDEX = 1;
    calc::fillFuelTable();
    gtk_toggle_button_set_active(fuelRows_[1].checkBox, TRUE);
}

// Reads every entry first: an unreadable one stops the calculation before anything changes.
void TForm1::Button1Click() {
    const double CO = readEdit(Edit1);
    const double CO2 = readEdit(Edit2);
    const double O2 = readEdit(Edit3);
    const double ABGAS = readEdit(Edit4);
    const double ZULUFT = readEdit(Edit5);
    INDEX = checkedFuel();
    const std::optional<calc::Loss> result = calc::calculate(CO, CO2, O2, ABGAS, ZULUFT, INDEX);
    if (!result) {
        return;
    }
    if (result->o2Limited) {
        gtk_entry_set_text(Edit3, "20");
    }
    showResult(INDEX, *result);
    forms::announce(window(), [this, limited = result->o2Limited] {
        return resultAnnouncement(INDEX, limited);
    });
}

void TForm1::Button2Click() {
    close();
}

void TForm1::CheckBox1Change() {
    chooseFuel(1);
}
void TForm1::CheckBox2Change() {
    chooseFuel(2);
}
void TForm1::CheckBox3Change() {
    chooseFuel(3);
}
void TForm1::CheckBox4Change() {
    chooseFuel(4);
}

bool TForm1::isChecked(std::uint8_t fuel) const {
    return gtk_toggle_button_get_active(fuelRows_[fuel].checkBox) != FALSE;
}

// The last checked box wins; with none checked the fuel stays what it was.
std::uint8_t TForm1::checkedFuel() const {
    std::uint8_t fuel = INDEX;
    for (std::uint8_t box = kFirstFuel; box <= kLastFuel; ++box) {
        if (isChecked(box)) {
            fuel = box;
        }
    }
    return fuel;
}

// A box that becomes checked is the one choice. A box that becomes unchecked changes nothing
// else: the others are unchecked already when the user does it, and when this handler does it
// for the others, touching the new choice would undo it.
void TForm1::chooseFuel(std::uint8_t fuel) {
    if (!isChecked(fuel)) {
        return;
    }
    for (std::uint8_t other = kFirstFuel; other <= kLastFuel; ++other) {
        if (other != fuel) {
            gtk_toggle_button_set_active(fuelRows_[other].checkBox, FALSE);
        }
    }
}

void TForm1::showResult(std::uint8_t fuel, const calc::Loss& result) {
    gtk_label_set_text(fuelRows_[fuel].loss, calc::resultText(result.ERGEBNIS).c_str());
    gtk_label_set_text(fuelRows_[fuel].efficiency, calc::resultText(result.efficiency).c_str());
}

// The row just written as a screen reader says it, in the window's own words and numbers:
// "Erdgas: Abgasverlust 9.94%, Wirkungsgrad 90.06%", after "O2% auf 20 begrenzt. " where the
// O2 entry was changed.
std::string TForm1::resultAnnouncement(std::uint8_t fuel, bool o2Limited) const {
    const FuelRow& row = fuelRows_[fuel];
    std::string text;
    if (o2Limited) {
        text = textOf(o2Caption_) + " auf " + gtk_entry_get_text(Edit3) + " begrenzt. ";
    }
    text += gtk_button_get_label(GTK_BUTTON(row.checkBox));
    text += ": " + textOf(lossCaption_) + " " + textOf(row.loss);
    text += ", " + textOf(efficiencyCaption_) + " " + textOf(row.efficiency);
    return text;
}

}  // namespace window
