#include "forms/error_text.hpp"

namespace forms {

std::string errorDialogText(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    return text;
}

}  // namespace forms
