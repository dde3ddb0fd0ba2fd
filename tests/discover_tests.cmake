# SPDX-License-Identifier: GPL-3.0-or-later
# kelmora_discover_tests(TARGET [TEST_PREFIX prefix] [TEST_FILTER filter] [LABELS label...]
#                        [PROPERTIES name value...])
# gtest_discover_tests (listed when ctest starts), with the tests given every label in LABELS.
# GoogleTest's own PROPERTIES keep one value per property, so more than one label would be
# lost there: they are set once ctest has read the list, by a file of this call's own.
function(kelmora_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX;TEST_FILTER" "LABELS;PROPERTIES")
    get_property(calls DIRECTORY PROPERTY kelmora_discover_calls)
    math(EXPR calls "${calls} + 1")
    set_property(DIRECTORY PROPERTY kelmora_discover_calls ${calls})
    set(list ${target}_${calls}_TESTS)
    set(filter)
    if(arg_TEST_FILTER)
        set(filter TEST_FILTER "${arg_TEST_FILTER}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${arg_TEST_PREFIX}"
        ${filter} TEST_LIST ${list} PROPERTIES ${arg_PROPERTIES})
    if(arg_LABELS)
        set(labelling ${CMAKE_CURRENT_BINARY_DIR}/${list}_labels.cmake)
        file(WRITE ${labelling}
            "if(${list})\n"
            "    set_tests_properties(\${${list}} PROPERTIES LABELS [==[${arg_LABELS}]==])\n"
            "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labelling})
    endif()
endfunction()
