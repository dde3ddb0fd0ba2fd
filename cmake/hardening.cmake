# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all, with the
# stack-clash and control-flow protection that newer releases add), so that the tests run the
# code as it ships: stack canaries, stack-clash probes, control-flow protection (IBT and shadow
# stack on x86, branch protection on 64-bit Arm), a position-independent executable, relocations
# resolved at start and then read-only (RELRO, BIND_NOW), and no format string that is data.
#
# A build that brings its own flags (a distribution's CFLAGS, CXXFLAGS, CPPFLAGS merged into
# them, LDFLAGS) keeps every choice they make: a setting they name, on or off or at another
# level, gets nothing from here, and only what they leave open is added. Each flag is added only
# where the compiler and linker take it for the target; -fcf-protection, for one, is an error
# off x86. -DKELMORA_HARDENING=OFF adds none of them: the build's own flags alone decide.
#
# _FORTIFY_SOURCE needs optimisation, and it replaces string functions that AddressSanitizer
# intercepts, so the sanitizer and fuzzing builds, which check memory themselves, go without it.
option(KELMORA_HARDENING "Add the hardening flags that the build's own flags leave open" ON)
if(NOT KELMORA_HARDENING)
    return()
endif()

include(CheckCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)
include(CheckSourceCompiles)

check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(TOUPPER "${CMAKE_BUILD_TYPE}" kelmora_build_type)

# kelmora_harden(SETTING_REGEX FLAGS...): for C and C++ each, unless the build's own flags for
# that language match SETTING_REGEX, adds the first FLAGS (options separated by blanks) that the
# compiler takes. Several FLAGS are the same protection in the words of different targets.
function(kelmora_harden setting)
    foreach(lang C CXX)
        if(" ${CMAKE_${lang}_FLAGS} ${CMAKE_${lang}_FLAGS_${kelmora_build_type}} " MATCHES
           "${setting}")
            continue()
        endif()
        foreach(flags IN LISTS ARGN)
            string(MAKE_C_IDENTIFIER "KELMORA_${lang}_TAKES${flags}" takes)
            separate_arguments(options UNIX_COMMAND "${flags}")
            check_compiler_flag(${lang} "${options}" ${takes})
            if(${takes})
                add_compile_options("$<$<COMPILE_LANGUAGE:${lang}>:${options}>")
                break()
            endif()
        endforeach()
    endforeach()
endfunction()

kelmora_harden("[ ]-W(no-)?(error=)?format-security[ ]" "-Wformat -Werror=format-security")
kelmora_harden("[ ]-f(no-)?stack-protector" -fstack-protector-strong)
kelmora_harden("[ ]-f(no-)?stack-clash-protection" -fstack-clash-protection)
kelmora_harden("[ ]-f(no-)?cf-protection|[ ]-mbranch-protection="
    -fcf-protection -mbranch-protection=standard)

# kelmora_harden_link(SETTING_REGEX OPTION): the same for the linker.
function(kelmora_harden_link setting option)
    if(" ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${kelmora_build_type}} " MATCHES
       "${setting}")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "KELMORA_LINKER_TAKES_${option}" takes)
    check_linker_flag(CXX "${option}" ${takes})
    if(${takes})
        add_link_options("${option}")
    endif()
endfunction()

kelmora_harden_link("-z[, ]+(no)?relro" "LINKER:-z,relro")
kelmora_harden_link("-z[, ]+(now|lazy)" "LINKER:-z,now")

# Fortification: not over a level that the flags define or undefine, nor over one that the
# compiler defines itself when optimising (as some distributions' compilers do), and only where
# the code is optimised: in the optimised build types, and in others (None) when the flags
# optimise. Flags that harden the stack but leave fortification out come from a policy that
# left it out on purpose (dpkg's hardening=-fortify says nothing else): they get none either.
if(NOT KELMORA_SANITIZE AND NOT KELMORA_FUZZ)
    foreach(lang C CXX)
        set(flags " ${CMAKE_${lang}_FLAGS} ${CMAKE_${lang}_FLAGS_${kelmora_build_type}} ")
        if(flags MATCHES "_FORTIFY_SOURCE|[ ]-f(no-)?stack-protector")
            continue()
        endif()
        set(CMAKE_REQUIRED_FLAGS -O2)
        check_source_compiles(${lang}
            "#ifndef _FORTIFY_SOURCE\n#error not fortified\n#endif\nint main(void) { return 0; }"
            KELMORA_${lang}_COMPILER_FORTIFIES)
        unset(CMAKE_REQUIRED_FLAGS)
        if(KELMORA_${lang}_COMPILER_FORTIFIES)
            continue()
        endif()
        if(flags MATCHES "[ ]-O([1-9sgz]|fast)?[ ]")
            set(optimised "$<NOT:$<CONFIG:Debug>>")
        else()
            set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
        endif()
        add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:${lang}>,${optimised}>:-D_FORTIFY_SOURCE=2>")
    endforeach()
endif()
