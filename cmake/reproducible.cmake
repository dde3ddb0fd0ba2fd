# No build time either: -Wdate-time warns of __DATE__ and __TIME__.
# The packaged build (Release, MinSizeRel: no debug information) names no directory it was built
# in: __FILE__ in the toolkit's warning macros would put the source path into the program, and
# with it into the build ID. Builds with debug information keep full paths for the debugger.
# The build directory comes last: when it lies inside the source tree, its longer prefix wins.
add_compile_options(-Wdate-time
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

# Directories that installing creates get the same permissions under any umask; the package's
# directories would otherwise differ from one builder to the next.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
