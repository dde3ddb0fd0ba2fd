#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title: the program file's name without directory and extension
// ("/usr/bin/kelmora" gives "kelmora").
std::string programTitle(std::string_view programPath);

}  // namespace forms
