# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds a file's bytes as the string_view window::${NAME}:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=kName -P embed_text.cmake
# Plain bytes in the program's read-only data: reading them needs no library at start-up.
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REPEAT "'[^']+'," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// ${source}, as bytes; written by embed_text.cmake at build time.
#include <string_view>

namespace window {
namespace {
constexpr char kBytes[${size}] = {
    ${bytes}
};
}  // namespace
extern const std::string_view ${NAME};
constinit const std::string_view ${NAME}(kBytes, sizeof kBytes);
}  // namespace window
")
