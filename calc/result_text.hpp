// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace calc {

// The text of a result label, "%" included: "7.18%", "-3.50%", "1.0E+300%", "+Inf%", "Nan%".
std::string resultText(double value);

}  // namespace calc
