#pragma once

#include "forms/form_design.hpp"

namespace forms {

// Gives every control its designed font at a scale. A size in pixels is multiplied by `scale`, to
// a whole pixel; a size in points grows with the desktop's resolution by itself and is multiplied
// only by `pointScale`, the part of the scale that the resolution does not give (a form made
// smaller than the resolution asks, to fit its screen).
void scaleFonts(const FormDesign& design, double scale, double pointScale);

}  // namespace forms
