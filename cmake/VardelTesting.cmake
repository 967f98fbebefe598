find_package(GTest REQUIRED)

set(VARDEL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VardelTestSuites.cmake)

# The test programs' own sources take most of the build's compile time (GoogleTest's assertions, fixtures and
# the headers of whole areas) and run briefly, so the test presets compile them unoptimised; the code under
# test keeps the preset's optimisation, and the sanitizers instrument both alike.
option(VARDEL_UNOPTIMISED_TESTS "Compile the test programs' own sources at -O0" OFF)

# The test sources of one folder share most of their headers and GoogleTest's templates, so the test
# presets compile them a few at a time as one unit. The units include the sources by their path from the
# source root, so that they are the same in every checkout (the compiler cache serves another checkout).
# A source with compile options of its own stays on its own.
option(VARDEL_UNITY_TESTS "Compile the test programs' sources in units of a few files" OFF)
set(VARDEL_UNITY_TESTS_BATCH 4 CACHE STRING "Test sources in one unit")

# vardel_add_test(NAME <target> LABELS <labels...> SOURCES <files...> | DIR <folder> LIBS <targets...>)
# One GoogleTest program, run by CTest one suite at a time; every suite carries the given CTest labels.
function(vardel_add_test)
    cmake_parse_arguments(T "" "NAME;DIR" "LABELS;SOURCES;LIBS" ${ARGN})
    set(sources ${T_SOURCES})
    if(T_DIR)
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
        list(APPEND sources ${dir_sources})
    endif()
    add_executable(${T_NAME} ${sources})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    if(VARDEL_UNITY_TESTS)
        target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
        # In a unit the test sources are included files, where GCC takes a fixture of the anonymous
        # namespace under its test classes for a header's fault.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${T_NAME} PRIVATE -Wno-subobject-linkage)
        endif()
        # Deferred to the end of the folder, when every source's own properties are set.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL vardel_unite_test_sources ${T_NAME})")
    endif()
    if(VARDEL_UNOPTIMISED_TESTS)
        target_compile_options(${T_NAME} PRIVATE -O0)
    endif()
    # CTest asks the program for its suites when it reads the tests and runs one process per suite.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
"include([==[${VARDEL_TEST_SUITES_SCRIPT}]==])
vardel_add_suites(NAME ${T_NAME}
    PROGRAM [==[$<TARGET_FILE:${T_NAME}>]==]
    SUITES [==[${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites.txt]==]
    WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]
    LABELS ${T_LABELS}
    SUITE_LABELS [==[$<TARGET_PROPERTY:${T_NAME},VARDEL_SUITE_LABELS>]==]
    SUITE_COSTS [==[$<TARGET_PROPERTY:${T_NAME},VARDEL_SUITE_COSTS>]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Replaces the sources of a test program with units of at most VARDEL_UNITY_TESTS_BATCH sources of one
# folder each; generated sources and sources with their own compile options or definitions are compiled
# alone.
function(vardel_unite_test_sources target)
    get_target_property(sources ${target} SOURCES)
    set(alone)
    set(folders)
    foreach(source IN LISTS sources)
        set(own)
        foreach(property GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
            get_source_file_property(value ${source} ${property})
            if(value)
                set(own TRUE)
            endif()
        endforeach()
        if(own OR NOT source MATCHES "\\.cpp$")
            list(APPEND alone ${source})
            continue()
        endif()
        get_filename_component(folder ${source} DIRECTORY)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT key IN_LIST folders)
            list(APPEND folders ${key})
            set(folder_${key})
        endif()
        list(APPEND folder_${key} ${source})
    endforeach()
    set(units)
    set(index 0)
    foreach(key IN LISTS folders)
        list(SORT folder_${key})
        set(content)
        set(count 0)
        foreach(source IN LISTS folder_${key})
            file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
            string(APPEND content "#include \"${relative}\"\n")
            math(EXPR count "${count} + 1")
            if(count EQUAL VARDEL_UNITY_TESTS_BATCH)
                vardel_write_test_unit(${target} ${index} "${content}" unit)
                list(APPEND units ${unit})
                math(EXPR index "${index} + 1")
                set(content)
                set(count 0)
            endif()
        endforeach()
        if(count GREATER 0)
            vardel_write_test_unit(${target} ${index} "${content}" unit)
            list(APPEND units ${unit})
            math(EXPR index "${index} + 1")
        endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${units} ${alone})
endfunction()

# Writes one unit of a test program (only when its text changes, so that the unit is not rebuilt).
function(vardel_write_test_unit target index content out)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_units/unit_${index}.cpp)
    if(EXISTS ${unit})
        file(READ ${unit} old)
    endif()
    if(NOT "${old}" STREQUAL "${content}")
        file(WRITE ${unit} "${content}")
    endif()
    set(${out} ${unit} PARENT_SCOPE)
endfunction()

# vardel_label_suites(NAME <target> SUITES <suites...> LABELS <labels...>)
# Gives the named suites of a test program labels beyond the program's own, for a suite that belongs to a
# second area as well.
function(vardel_label_suites)
    cmake_parse_arguments(L "" "NAME" "SUITES;LABELS" ${ARGN})
    list(JOIN L_LABELS "," labels)
    foreach(suite IN LISTS L_SUITES)
        set_property(TARGET ${L_NAME} APPEND PROPERTY VARDEL_SUITE_LABELS "${suite}=${labels}")
    endforeach()
endfunction()

# vardel_suite_costs(NAME <target> COSTS <suite>=<seconds>...)
# Tells CTest about how long the named suites of a test program run, so that a fresh build tree starts the
# longest runs first and does not end on one of them alone.
function(vardel_suite_costs)
    cmake_parse_arguments(C "" "NAME" "COSTS" ${ARGN})
    set_property(TARGET ${C_NAME} APPEND PROPERTY VARDEL_SUITE_COSTS ${C_COSTS})
endfunction()

# vardel_add_fuzzer(NAME <target> LABELS <labels...> SOURCES <files...> LIBS <targets...> [CORPUS <dir>]
#                   [MAX_LEN <bytes>])
# With VARDEL_FUZZ the target is a libFuzzer program; otherwise it replays its seed corpus as a test.
# MAX_LEN bounds the inputs scripts/fuzz lets it grow (0, the default, leaves it to libFuzzer).
function(vardel_add_fuzzer)
    cmake_parse_arguments(F "" "NAME;CORPUS;MAX_LEN" "LABELS;SOURCES;LIBS" ${ARGN})
    if(NOT F_CORPUS)
        set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
    add_executable(${F_NAME} ${F_SOURCES})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    if(VARDEL_FUZZ)
        target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
        set(dictionary "")
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/dictionary)
            set(dictionary ${CMAKE_CURRENT_SOURCE_DIR}/dictionary)
        endif()
        if(NOT F_MAX_LEN)
            set(F_MAX_LEN 0)
        endif()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY VARDEL_FUZZERS
            "${F_NAME}\t${folder}\t$<TARGET_FILE:${F_NAME}>\t${F_CORPUS}\t${F_MAX_LEN}\t${dictionary}\n")
    else()
        target_link_libraries(${F_NAME} PRIVATE vardel_fuzz_replay)
        add_test(NAME ${F_NAME}.corpus COMMAND ${F_NAME} ${F_CORPUS})
        set_tests_properties(${F_NAME}.corpus PROPERTIES LABELS "${F_LABELS};fuzz")
    endif()
endfunction()

# vardel_add_benchmark(NAME <target> SOURCES <files...> LIBS <targets...>)
function(vardel_add_benchmark)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
    target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY VARDEL_BENCHMARKS ${B_NAME})
endfunction()
