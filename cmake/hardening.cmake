# The hardening Debian gives every package (dpkg-buildflags with hardening=+all), for every build
# of this project, so the tests run the code as it ships:
#   stack canaries, stack-clash probes, control-flow protection (IBT, shadow stack), position-
#   independent executables, read-only relocations resolved at start (RELRO + BIND_NOW), and
#   format strings that are never data. _FORTIFY_SOURCE needs optimisation, and it replaces the
#   string functions that AddressSanitizer intercepts, so the sanitizer and fuzzing builds,
#   which check memory themselves, go without it.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wformat -Werror=format-security
    -fstack-protector-strong -fstack-clash-protection -fcf-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)
if(NOT KELMORA_SANITIZE AND NOT KELMORA_FUZZ)
    # -U first: a compiler that defines a level of its own would warn about the redefinition.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
