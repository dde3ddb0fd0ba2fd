# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all, with the
# stack-clash and control-flow protection that newer releases add), in every build of this
# project, so that the tests run the code as it ships: stack canaries, stack-clash probes,
# control-flow protection (IBT, shadow stack), a position-independent executable, relocations
# resolved at start and then read-only (RELRO, BIND_NOW), and no format string that is data.
# _FORTIFY_SOURCE needs optimisation, and it replaces string functions that AddressSanitizer
# intercepts, so the sanitizer and fuzzing builds, which check memory themselves, go without it.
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
