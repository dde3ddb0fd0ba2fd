# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has written the package (CPACK_POST_BUILD_SCRIPTS). CPack copies into
# the package's ar headers the permissions that its own intermediate files got from the umask of
# whoever ran it (rw-rw-r-- under umask 002), so the same sources could give packages that differ
# in those bytes. dpkg ignores these permissions; this writes rw-r--r-- into every header, which
# is what dpkg-deb itself writes.
set(mode_text ${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode)
file(WRITE ${mode_text} "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE ${package} package_size)
    # "!<arch>\n", then per member a 60-byte header (name 16, time 12, owner 6, group 6,
    # mode 8, size 10, "`\n") and its data, padded to an even length.
    set(header 8)
    while(header LESS package_size)
        file(READ ${package} fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 58 2 end)
        if(NOT end STREQUAL "`\n")
            message(FATAL_ERROR "${package}: no ar member header at byte ${header}")
        endif()
        string(SUBSTRING "${fields}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_at "${header} + 40")
        execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} count=8 conv=notrunc
                                status=none
            INPUT_FILE ${mode_text} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${package}: cannot write the mode of the member at ${header}")
        endif()
        math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
file(REMOVE ${mode_text})
