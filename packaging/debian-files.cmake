# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has installed the program into its staging directory
# (CPACK_PRE_BUILD_SCRIPTS): what a Debian package holds beyond what `cmake --install` puts into a
# prefix, in Debian's form. The package's copyright file carries the licence and points to the
# GPL's text in /usr/share/common-licenses, so the copy of COPYING goes. Manual pages and the
# changelog are kept compressed: gzip -9n writes no name or time into the header, so the same
# text always gives the same bytes.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_KELMORA_DOCDIR})

function(compress file)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot compress ${file}")
    endif()
endfunction()

file(GLOB_RECURSE pages ${root}/${CPACK_KELMORA_MANDIR}/*.[1-9])
foreach(page IN LISTS pages)
    compress(${page})
endforeach()

file(REMOVE ${doc}/COPYING)
file(COPY ${CPACK_KELMORA_PACKAGING_DIR}/copyright ${CPACK_KELMORA_PACKAGING_DIR}/changelog
    DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress(${doc}/changelog)
