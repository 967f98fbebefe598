# Included by CTest when it reads the tests of a GoogleTest program: defines one CTest test per
# GoogleTest suite (value-parameterised `Prefix/Suite` ones included), so the program starts once per
# suite and not once per case. The suite names are asked of the program again whenever it is rebuilt.
# The instances of a typed suite (`Suite/0`, `Suite/1`, ...) run together as `Suite`. A test is named
# <program>:<suite>, since two layers may have suites of the same name.
set(vardel_suites_script "${CMAKE_CURRENT_LIST_FILE}")

function(vardel_add_suites)
    cmake_parse_arguments(S "" "NAME;PROGRAM;SUITES;WORKING_DIRECTORY" "LABELS;SUITE_LABELS;SUITE_COSTS" ${ARGN})
    if(NOT EXISTS "${S_PROGRAM}")
        add_test("${S_NAME}_NOT_BUILT" "${S_NAME}_NOT_BUILT")
        return()
    endif()
    if(NOT EXISTS "${S_SUITES}" OR "${S_PROGRAM}" IS_NEWER_THAN "${S_SUITES}"
            OR "${vardel_suites_script}" IS_NEWER_THAN "${S_SUITES}")
        execute_process(COMMAND "${S_PROGRAM}" --gtest_list_tests
            WORKING_DIRECTORY "${S_WORKING_DIRECTORY}" TIMEOUT 120
            OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${S_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
        endif()
        # A suite's line starts in the first column and its name ends with a dot; its cases follow
        # indented.
        string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suite_lines "${listing}")
        set(entries "")
        foreach(line IN LISTS suite_lines)
            string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${line}")
            string(REGEX REPLACE "/[0-9]+$" "" group "${suite}")
            if(group STREQUAL suite)
                list(APPEND entries "${suite} ${suite}.*")
            else()
                list(APPEND entries "${group} ${group}/*")
            endif()
        endforeach()
        list(REMOVE_DUPLICATES entries)
        list(JOIN entries "\n" content)
        file(WRITE "${S_SUITES}" "${content}\n")
    endif()
    file(STRINGS "${S_SUITES}" entries)
    foreach(entry IN LISTS entries)
        string(REPLACE " " ";" entry "${entry}")
        list(GET entry 0 suite)
        list(GET entry 1 filter)
        set(labels ${S_LABELS})
        # Entries of SUITE_LABELS read "<suite>=<label>,<label>".
        foreach(suite_labels IN LISTS S_SUITE_LABELS)
            if(suite_labels MATCHES "^([^=]+)=(.*)$" AND CMAKE_MATCH_1 STREQUAL suite)
                string(REPLACE "," ";" extra "${CMAKE_MATCH_2}")
                list(APPEND labels ${extra})
            endif()
        endforeach()
        add_test("${S_NAME}:${suite}" "${S_PROGRAM}" "--gtest_filter=${filter}")
        set_tests_properties("${S_NAME}:${suite}" PROPERTIES
            LABELS "${labels}" WORKING_DIRECTORY "${S_WORKING_DIRECTORY}")
        # Entries of SUITE_COSTS read "<suite>=<seconds>".
        foreach(suite_cost IN LISTS S_SUITE_COSTS)
            if(suite_cost MATCHES "^([^=]+)=(.*)$" AND CMAKE_MATCH_1 STREQUAL suite)
                set_tests_properties("${S_NAME}:${suite}" PROPERTIES COST "${CMAKE_MATCH_2}")
            endif()
        endforeach()
    endforeach()
endfunction()
