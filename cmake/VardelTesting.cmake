find_package(GTest REQUIRED)

set(VARDEL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VardelTestSuites.cmake)

# The test programs' own sources take most of the build's compile time (GoogleTest's assertions, fixtures and
# the headers of whole areas) and run briefly, so the test presets compile them unoptimised; the code under
# test keeps the preset's optimisation, and the sanitizers instrument both alike.
option(VARDEL_UNOPTIMISED_TESTS "Compile the test programs' own sources at -O0" OFF)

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
    SUITE_LABELS [==[$<TARGET_PROPERTY:${T_NAME},VARDEL_SUITE_LABELS>]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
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

# vardel_add_fuzzer(NAME <target> LABELS <labels...> SOURCES <files...> LIBS <targets...> [CORPUS <dir>])
# With VARDEL_FUZZ the target is a libFuzzer program; otherwise it replays its seed corpus as a test.
function(vardel_add_fuzzer)
    cmake_parse_arguments(F "" "NAME;CORPUS" "LABELS;SOURCES;LIBS" ${ARGN})
    if(NOT F_CORPUS)
        set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
    add_executable(${F_NAME} ${F_SOURCES})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    if(VARDEL_FUZZ)
        target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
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
