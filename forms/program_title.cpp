/*
 * Makes a title of a program's name by cutting it at its last dot.
 */
#include "forms/program_title.hpp"

namespace forms {

std::string programTitle(std::string_view programName) {
    const std::size_t dot = programName.rfind('.');
    // A dot in front starts no extension: ".bin" stays whole, while "a.b.bin" gives "a.b".
    if (dot != std::string_view::npos && dot > 0) {
        programName = programName.substr(0, dot);
    }
    return std::string(programName);
}

}  // namespace forms
