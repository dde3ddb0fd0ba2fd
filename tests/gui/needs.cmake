# SPDX-License-Identifier: GPL-3.0-or-later
# What each window test needs besides the build, as ctest labels, so that a packager can leave out
# what a build machine lacks (`ctest -LE fonts`; README, Packaging):
#   display  an X display: xvfb-run's, or an Xvfb of the test's own (with xsettingsd for the
#            desktop's settings); every test here but the component layer's pure parts
#            (forms_tests)
#   fonts    Carlito, Liberation Sans and DejaVu Sans exactly as installed: places and sizes that
#            follow from their metrics, pixels of their glyphs; after a font or Pango update these
#            are the tests to look at first
#   themes   Adwaita and Adwaita-dark (gnome-themes-extra, gtk2-engines-pixbuf)
#   locale   de_DE, fr_FR, tr_TR or es_ES (UTF-8), which the build makes with localedef
#            (tests/locales); the machine needs the locales package's definitions only
#   window_manager  openbox (added here for the tests on small screens; the others say so
#            where they are added)
#   atspi    a D-Bus session with the AT-SPI registry and the GTK 2 bridge
#   resizable_screen  an X server whose screen changes size while programs run: Xvnc
#            (tigervnc-standalone-server) and xrandr (x11-xserver-utils), given where it is added
# The labels that a test is given where it is added (conditions, window_manager) stay.
#
# CMakeLists.txt includes this for the tests it adds itself; ctest includes it once more after
# GoogleTest has listed the tests of the test programs (their names are known only then), with
# KELMORA_LIST_DIR set to where those lists are.

# kelmora_needs(NAME PROGRAM OUT): the labels of test NAME, run by the test program PROGRAM (or
# a script).
function(kelmora_needs name program out)
    set(labels "")
    if(NOT program STREQUAL "forms_tests")
        list(APPEND labels display)
    endif()
    if(program STREQUAL "window_condition_tests" OR name MATCHES "^small_screen\\." OR name MATCHES
       "(^|\\.)Form1Layout\\.(EveryControlHasItsKindPlaceSizeCaptionAndFont|MetricCompatibleFontsStandInForCalibriAndArial|BackgroundIsSkyBlueAlsoBehindTheLabels)$")
        list(APPEND labels fonts)
    endif()
    if(name MATCHES "^adwaita(_dark)?\\.")
        list(APPEND labels themes)
    endif()
    if(name MATCHES "(^|\\.)de_DE\\." OR name MATCHES "^locale\\.")
        list(APPEND labels locale)
    endif()
    if(name MATCHES "^small_screen\\.openbox_")
        list(APPEND labels window_manager)
    endif()
    if(name MATCHES "atspi")
        list(APPEND labels atspi)
    endif()
    set(${out} "${labels}" PARENT_SCOPE)
endfunction()

# In ctest: label the tests in GoogleTest's lists, keeping the one label each may have been given.
if(DEFINED KELMORA_LIST_DIR)
    file(GLOB lists "${KELMORA_LIST_DIR}/*_tests.cmake")
    foreach(list IN LISTS lists)
        get_filename_component(program "${list}" NAME)
        string(REGEX REPLACE "(\\[[0-9]+\\])?_tests\\.cmake$" "" program "${program}")
        file(STRINGS "${list}" settings REGEX "^set_tests_properties\\(")
        foreach(setting IN LISTS settings)
            if(NOT setting MATCHES "^set_tests_properties\\(\\[=+\\[(.*)\\]=+\\]  PROPERTIES (.*)$")
                continue()
            endif()
            set(name "${CMAKE_MATCH_1}")
            set(given "")
            if(CMAKE_MATCH_2 MATCHES " LABELS ([^ )]+)")
                set(given "${CMAKE_MATCH_1}")
            endif()
            kelmora_needs("${name}" "${program}" labels)
            list(APPEND labels ${given})
            if(labels)
                set_tests_properties("${name}" PROPERTIES LABELS "${labels}")
            endif()
        endforeach()
    endforeach()
endif()
