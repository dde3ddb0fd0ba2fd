#include "calc/number_text.hpp"

// Placeholder until the number format lands.
namespace calc {
double readEntry(std::string_view text) {
    throw ConversionError("\"" + std::string(text) + "\" is an invalid float");
}
std::string resultText(double) {
    return "%";
}
}  // namespace calc
