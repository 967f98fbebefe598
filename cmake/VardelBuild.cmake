find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

option(VARDEL_WERROR "Fail the build on any warning in our code" ON)

# The test presets build the core and game libraries as shared libraries, so that each test program
# carries its own code and not a copy of the whole game. Every shared library must resolve each symbol
# from what it links (-z defs): an area that reaches above its dependencies still fails its link.
option(VARDEL_SHARED_LIBS "Build the core and game libraries as shared libraries" OFF)
set(BUILD_SHARED_LIBS ${VARDEL_SHARED_LIBS})
if(VARDEL_SHARED_LIBS)
    add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-z,defs>")
endif()

# mold links the test programs several times faster than ld.bfd; GCC 12 and clang take it by name.
find_program(VARDEL_MOLD mold)
if(VARDEL_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# ccache, when installed, keyed on paths relative to the source folder and not on the build folder,
# so a fresh clone elsewhere on the same machine reuses what the developer's build compiled.
find_program(VARDEL_CCACHE ccache)
if(VARDEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(vardel_ccache_launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${VARDEL_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${vardel_ccache_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${vardel_ccache_launcher})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(VARDEL_WERROR)
    add_compile_options(-Werror)
endif()

if(VARDEL_SANITIZERS)
    list(JOIN VARDEL_SANITIZERS "," vardel_sanitizer_list)
    add_compile_options(-fsanitize=${vardel_sanitizer_list} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${vardel_sanitizer_list})
endif()

if(VARDEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VARDEL_FUZZ needs clang (use the fuzz preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# vardel_collect_sources(<out-var> <dir>): the .cpp/.c files of a layer, leaving out its tests.
function(vardel_collect_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(FILTER found EXCLUDE REGEX "/tests/")
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every subfolder of <dir> with a CMakeLists.txt (benchmarks, fuzz targets).
function(vardel_add_child_folders dir)
    file(GLOB children LIST_DIRECTORIES true ${dir}/*)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# RapidJSON 1.1 adds an offset to a null pointer when its parse stack first grows (upstream issue 1724), and
# clang's pointer-overflow check stops there; the files that parse with it go without that one check.
function(vardel_rapidjson_sources)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VARDEL_SANITIZERS)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
    endif()
endfunction()

# Boost.Xpressive clears its syntax flags with operator~ over an enum without a fixed underlying type
# (regex_constants.hpp), which clang's enum check stops at when an expression turns a modifier off, as
# "(?is" does; the files that compile expressions from data go without that one check.
function(vardel_xpressive_sources)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VARDEL_SANITIZERS)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=enum)
    endif()
endfunction()

# GCC 12 with the sanitizers reports -Wmaybe-uninitialized deep inside Boost.Signals2, std::regex and
# std::variant, where nothing is uninitialised; the files where it arises go without that one warning.
# At -O3 (Release) it reports it in other files as well; the files after RELEASE go without it there.
function(vardel_gcc_maybe_uninitialized_sources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "RELEASE")
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    if(VARDEL_SANITIZERS AND arg_UNPARSED_ARGUMENTS)
        set_property(SOURCE ${arg_UNPARSED_ARGUMENTS} APPEND PROPERTY COMPILE_OPTIONS -Wno-maybe-uninitialized)
    endif()
    if(CMAKE_BUILD_TYPE STREQUAL "Release" AND arg_RELEASE)
        set_property(SOURCE ${arg_RELEASE} APPEND PROPERTY COMPILE_OPTIONS -Wno-maybe-uninitialized)
    endif()
endfunction()

# vardel_gcc_release_warning_sources(<warnings> <files...>): GCC 12 at -O3 (Release) also reports
# -Wrestrict, -Warray-bounds, -Wstringop-overread and -Wuninitialized on paths its inlining makes up
# inside std::string, std::vector and Boost.Function; the files where they arise go without those
# warnings (a list) in that build.
function(vardel_gcc_release_warning_sources warnings)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Release")
        list(TRANSFORM warnings PREPEND -Wno-)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${warnings})
    endif()
endfunction()

# GCC with ThreadSanitizer warns that it cannot see the atomic_thread_fence in Boost.Asio's handler
# completion (-Wtsan); the targets that run Asio go without that one warning.
function(vardel_gcc_asio_tsan_targets)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND "thread" IN_LIST VARDEL_SANITIZERS)
        foreach(target ${ARGN})
            target_compile_options(${target} PRIVATE -Wno-tsan)
        endforeach()
    endif()
endfunction()
