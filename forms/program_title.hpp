#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title from the program's name as GLib holds it (the program file's name,
// without directory): that name without its extension ("kelmora.bin" gives "kelmora").
std::string programTitle(std::string_view programName);

}  // namespace forms
