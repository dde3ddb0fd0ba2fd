// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/form1_design.hpp"

namespace guitest {
namespace {

// Pango's descriptions of the stored fonts T, F, N, NB, M, S and H.
constexpr const char* T = "andale sans Bold Italic 26";
// A size with px is absolute. One without, as in H, is in points: 20 points at 96 dpi are 20 * 96
// / 72 = 26.67 pixels.
constexpr const char* F = "Calibri Bold 27px";
constexpr const char* N = "Calibri 16px";
constexpr const char* NB = "Calibri Bold Italic 16px";
constexpr const char* M = "arial Medium 24px";
constexpr const char* S = "Sans 24px";
constexpr const char* H = "arial Medium 20";

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it and
// to its rows stay valid.
const std::vector<DesignControl>& form1Design() {
    using enum DesignKind;
    // The label numbers of the fuel rows do not run on from row to row: CheckBox1 goes with
    // Label13 and Label16, but CheckBox4 with Label19 and Label20. Pair them through kFuelRows,
    // not by counting. The rows are 48 pixels apart, and each result label starts 8 pixels above
    // its check box, as 296 against 304.
    static const std::vector<DesignControl> table = {
        {"Label1", TextLabel, 161, 16, 0, 0, kForm1Caption, T},
        {"Label2", TextLabel, 392, 56, 0, 0, "Freeware", F},
        {"Label3", FixedLabel, 112, 80, 744, 40,
         "Jegliche Verantwortung für Fehler, oder Schaeden die durch Benutzung des Programms "
         "entstehen, lehnen wir ab. Mit der Benutzung des Programms erklaeren Sie sich hiermit "
         "einverstanden.",
         N},
        {"Label4", TextLabel, 112, 128, 0, 0,
         "Die Berechnungen erfolgen durch einen der folgenden Messwerte, sowie der eingegebenen "
         "Temperaturen und des Brennstoffs.",
         N},
        {"Label5", TextLabel, 168, 160, 0, 0, "CO%", M},
        {"Label6", TextLabel, 274, 160, 0, 0, "CO2%", M},
        {"Label7", TextLabel, 410, 160, 0, 0, "O2%", M},
        {"Label8", TextLabel, 528, 160, 0, 0, "Abgas °C", S},
        {"Label9", TextLabel, 690, 160, 0, 0, "Luft °C", M},
        {"Edit1", Entry, 168, 192, 67, 28, "", N},
        {"Edit2", Entry, 274, 192, 67, 28, "", N},
        {"Edit3", Entry, 410, 192, 67, 28, "", N},
        {"Edit4", Entry, 528, 192, 67, 28, "", N},
        {"Edit5", Entry, 690, 192, 67, 28, "", N},
        {"Label10", TextLabel, 168, 248, 0, 0, "Brennstoff?", H},
        {"Label11", TextLabel, 367, 248, 0, 0, "Abgasverlust", H},
        {"Label12", TextLabel, 608, 248, 0, 0, "Wirkungsgrad", H},
        {"CheckBox1", CheckBox, 168, 304, 91, 21, "Heizoel EL", N},
        {"Label13", FixedLabel, 367, 296, 129, 29, "", N},
        {"Label16", FixedLabel, 608, 296, 133, 29, "", N},
        {"CheckBox2", CheckBox, 168, 352, 66, 21, "Erdgas", N},
        {"Label14", FixedLabel, 367, 344, 129, 29, "", N},
        {"Label17", FixedLabel, 608, 344, 133, 29, "", N},
        {"CheckBox3", CheckBox, 168, 400, 78, 21, "Stadtgas", N},
        {"Label15", FixedLabel, 367, 392, 129, 29, "", N},
        {"Label18", FixedLabel, 608, 392, 133, 29, "", N},
        {"CheckBox4", CheckBox, 168, 448, 144, 21, "Propan-/Flüssiggas", N},
        {"Label19", FixedLabel, 367, 440, 129, 29, "", N},
        {"Label20", FixedLabel, 608, 440, 133, 29, "", N},
        {"Button1", Button, 154, 496, 134, 43, "Berechnen", NB},
        {"Button2", Button, 690, 496, 134, 43, "Beenden", NB},
    };
    return table;
}

// A GTK check box is a kind of button, so this one test covers both. The child still belongs to
// the button, so the caller must not release it; a button without a child gives nullptr.
GtkWidget* textWidgetOf(GtkWidget* control) {
    return GTK_IS_BUTTON(control) ? gtk_bin_get_child(GTK_BIN(control)) : control;
}

}  // namespace guitest
