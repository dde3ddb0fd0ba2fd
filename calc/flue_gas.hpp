// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace calc {

// Fuel coefficients, indexed by fuel number 1 to 4; element 0 is unused so that the
// fuel number can index the tables directly.
inline constexpr std::size_t kFuelSlots = 5;
extern std::array<double, kFuelSlots> A1;  // factor of the CO2 form
extern std::array<double, kFuelSlots> A2;  // factor of the form with 21 - CO
extern std::array<double, kFuelSlots> B;   // additive factor
extern std::array<double, kFuelSlots> C;   // maximum CO2 content in percent

// Sets the sixteen coefficients. Must run once before the first calculate().
void fillFuelTable();

struct Loss {
    double ERGEBNIS;    // flue-gas loss in percent
    double efficiency;  // 100 - ERGEBNIS
    bool o2Limited;     // O2 was above 20 and has been taken as 20
};

// Siegert formula for one fuel (1 to 4). Empty optional: no result because ABGAS is not
// above 0. Plain IEEE arithmetic throughout: NaN inputs count as absent, 21 - CO == 0
// gives an infinite loss.
std::optional<Loss> calculate(double CO, double CO2, double O2, double ABGAS, double ZULUFT,
                              std::uint8_t fuel);

}  // namespace calc
