# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has installed the program into its staging directory
# (CPACK_PRE_BUILD_SCRIPTS): first each kind of file moved to Debian's place for it
# (debian-package.cmake names them), then what a Debian package holds beyond what
# `cmake --install` puts into a prefix, in Debian's form. The package's copyright file carries the
# licence and points to the GPL's text in /usr/share/common-licenses, so the copy of COPYING goes.
# Manual pages and the changelog are kept compressed: gzip -9n writes no name or time into the
# header, so the same text always gives the same bytes.
set(staging ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(root ${staging}/usr)

foreach(installed debian IN ZIP_LISTS CPACK_KELMORA_INSTALLED_DIRS CPACK_KELMORA_DEBIAN_DIRS)
    if(NOT IS_ABSOLUTE "${installed}")
        set(installed /usr/${installed})
    endif()
    cmake_path(NORMAL_PATH installed)
    set(from ${staging}${installed})
    set(to ${root}/${debian})
    if(from STREQUAL to OR NOT IS_DIRECTORY ${from})
        continue()
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${from} ${from}/*)
    foreach(file IN LISTS files)
        get_filename_component(dir ${to}/${file} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(RENAME ${from}/${file} ${to}/${file})
    endforeach()
endforeach()
# The directories that moving emptied, innermost first.
file(GLOB_RECURSE dirs LIST_DIRECTORIES true ${staging}/*)
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
    file(GLOB entries ${dir}/*)
    if(IS_DIRECTORY ${dir} AND NOT entries)
        file(REMOVE_RECURSE ${dir})
    endif()
endforeach()

function(compress file)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot compress ${file}")
    endif()
endfunction()

file(GLOB_RECURSE pages ${root}/share/man/*.[1-9])
foreach(page IN LISTS pages)
    compress(${page})
endforeach()

set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(REMOVE ${doc}/COPYING)
file(COPY ${CPACK_KELMORA_PACKAGING_DIR}/copyright ${CPACK_KELMORA_PACKAGING_DIR}/changelog
    DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress(${doc}/changelog)
