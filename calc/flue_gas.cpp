// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/flue_gas.hpp"

namespace calc {

std::array<double, kFuelSlots> A1{};
std::array<double, kFuelSlots> A2{};
std::array<double, kFuelSlots> B{};
std::array<double, kFuelSlots> C{};

void fillFuelTable() {
    // 1 Heizoel EL, 2 Erdgas, 3 Stadtgas, 4 Propan-/Fluessiggas
    A1 = {0.0, 0.5, 0.37, 0.35, 0.42};
    A2 = {0.0, 0.68, 0.66, 0.63, 0.63};
    B = {0.0, 0.007, 0.009, 0.011, 0.008};
    C = {0.0, 15.4, 11.7, 13.1, 14.0};
}

std::optional<Loss> calculate(double CO, double CO2, double O2, double ABGAS, double ZULUFT,
                              std::uint8_t fuel) {
    // Written as "not greater than" so that a NaN temperature also gives no result.
    if (!(ABGAS > 0.0)) {
        return std::nullopt;
    }
    double ERGEBNIS = 0.0;
    bool o2Limited = false;
    if (O2 > 20.0) {
        O2 = 20.0;
        o2Limited = true;
    }
    if (O2 > 0.0) {
        CO2 = (1.0 - O2 / 21.0) * C[fuel];
    }
    if (CO2 > 0.0) {
        ERGEBNIS = (A1[fuel] / CO2 + B[fuel]) * (ABGAS - ZULUFT);
    } else if (CO > 0.0) {
        // The divisor uses the CO entry, not O2: a positive O2 never gets here.
        ERGEBNIS = (A2[fuel] / (21.0 - CO) + B[fuel]) * (ABGAS - ZULUFT);
    }
    return Loss{ERGEBNIS, 100.0 - ERGEBNIS, o2Limited};
}

}  // namespace calc
