# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same program, whoever builds it, wherever and whenever.
#   -Wdate-time warns of __DATE__ and __TIME__, which would put the build time into it.
#   The packaged build types (Release, MinSizeRel: no debug information) name no directory they
#   were built in: __FILE__ in the toolkit's warning macros would otherwise put the source path
#   into the program, and with it into the build ID. The build directory comes last, so that its
#   longer prefix wins when it lies inside the source tree. Builds with debug information keep
#   full paths for the debugger.
add_compile_options(-Wdate-time
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

# Directories that installing creates get the same permissions under any umask; the package's
# directories would otherwise differ from one builder to the next.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
