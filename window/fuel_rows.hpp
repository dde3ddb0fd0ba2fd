#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/flue_gas.hpp"

namespace window {

// The controls of one fuel: its check box and the row that shows its results.
struct FuelRow {
    std::string_view checkBox;
    std::string_view loss;
    std::string_view efficiency;
};

inline constexpr std::uint8_t kFirstFuel = 1;
inline constexpr std::uint8_t kLastFuel = 4;

// Indexed by fuel number, as the fuel table; element 0 is unused.
inline constexpr std::array<FuelRow, calc::kFuelSlots> kFuelRows{{
    {},
    {"CheckBox1", "Label13", "Label16"},  // Heizoel EL
    {"CheckBox2", "Label14", "Label17"},  // Erdgas
    {"CheckBox3", "Label15", "Label18"},  // Stadtgas
    {"CheckBox4", "Label19", "Label20"},  // Propan-/Fluessiggas
}};

}  // namespace window
