// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <cstdint>
#include <string>

#include "calc/flue_gas.hpp"
#include "forms/form.hpp"

namespace window {

// The fuel number, 1 to 4: set to 1 when the window is created, afterwards only by "Berechnen".
extern std::uint8_t INDEX;

// The calculator window. Its behaviour is its event handlers, wired by name in Form1.ui.
class TForm1 : public forms::Form {
public:
    TForm1();

    void Form1Create();
    void Button1Click();
    void Button2Click();
    void CheckBox1Change();
    void CheckBox2Change();
    void CheckBox3Change();
    void CheckBox4Change();

protected:
    void bindControls() override;

private:
    // The controls of one fuel: its check box and the labels of its results.
    struct FuelRow {
        GtkToggleButton* checkBox;
        GtkLabel* loss;
        GtkLabel* efficiency;
    };

    bool isChecked(std::uint8_t fuel) const;
    std::uint8_t checkedFuel() const;
    void chooseFuel(std::uint8_t fuel);
    void showResult(std::uint8_t fuel, const calc::Loss& result);
    std::string resultAnnouncement(std::uint8_t fuel, bool o2Limited) const;

    // The controls the handlers work with, bound when the form is built.
    GtkEntry* Edit1 = nullptr;                          // CO %
    GtkEntry* Edit2 = nullptr;                          // CO2 %
    GtkEntry* Edit3 = nullptr;                          // O2 %
    GtkEntry* Edit4 = nullptr;                          // flue gas °C
    GtkEntry* Edit5 = nullptr;                          // supply air °C
    std::array<FuelRow, calc::kFuelSlots> fuelRows_{};  // by fuel number, as the fuel table
    // The captions that a screen reader's announcement of a result repeats.
    GtkLabel* o2Caption_ = nullptr;          // "O2%", beside Edit3
    GtkLabel* lossCaption_ = nullptr;        // "Abgasverlust", over the losses
    GtkLabel* efficiencyCaption_ = nullptr;  // "Wirkungsgrad", over the efficiencies
};

}  // namespace window
