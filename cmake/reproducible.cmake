# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same program, whoever builds it, wherever and whenever.
#   -Wdate-time warns of __DATE__ and __TIME__, which would put the build time into it.
#   No build names the directory it was built in: __FILE__ in the toolkit's warning macros
#   (G_STRLOC) would otherwise put the source path into the program, and with it into the build
#   ID, even once it is stripped. The packaged build types (Release, MinSizeRel: no debug
#   information) map every path; builds with debug information map only the macros' and keep
#   full paths for the debugger. Flags that name a map of their own (dpkg-buildflags' fixfilepath)
#   get none from here. The build directory comes last, so that its longer prefix wins when it lies
#   inside the source tree.
add_compile_options(-Wdate-time)

include(CheckCompilerFlag)
string(TOUPPER "${CMAKE_BUILD_TYPE}" kelmora_build_type)
foreach(lang C CXX)
    if(" ${CMAKE_${lang}_FLAGS} ${CMAKE_${lang}_FLAGS_${kelmora_build_type}} " MATCHES
       "[ ]-f(file|macro)-prefix-map=")
        continue()
    endif()
    foreach(map file macro)
        check_compiler_flag(${lang} -f${map}-prefix-map=/a=b KELMORA_${lang}_TAKES_${map}_PREFIX_MAP)
    endforeach()
    set(packaged "$<CONFIG:Release,MinSizeRel>")
    set(in_lang "$<COMPILE_LANGUAGE:${lang}>")
    foreach(dir ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
        if(KELMORA_${lang}_TAKES_file_PREFIX_MAP)
            add_compile_options("$<$<AND:${in_lang},${packaged}>:-ffile-prefix-map=${dir}/=>")
        endif()
        if(KELMORA_${lang}_TAKES_macro_PREFIX_MAP)
            add_compile_options("$<$<AND:${in_lang},$<NOT:${packaged}>>:-fmacro-prefix-map=${dir}/=>")
        endif()
    endforeach()
endforeach()

# Directories that installing creates get the same permissions under any umask; the package's
# directories would otherwise differ from one builder to the next.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
