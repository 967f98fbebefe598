# vardel_tolua_bindings(<target> PACKAGE <name> PKG <file.pkg> [DEPENDS <files...>])
# Generates the Lua bindings of <file.pkg> with tolua++ at build time and compiles them into
# <target>; the generated code opens the package with tolua_<name>_open. The tolua++ runtime links
# against LuaJIT, the engine's only Lua.
find_program(VARDEL_TOLUA tolua++5.1 REQUIRED)
find_library(VARDEL_TOLUA_RUNTIME NAMES libtolua++5.1.a tolua++5.1 REQUIRED)

function(vardel_tolua_bindings target)
    cmake_parse_arguments(T "" "PACKAGE;PKG" "DEPENDS" ${ARGN})
    get_filename_component(pkg ${T_PKG} ABSOLUTE)
    get_filename_component(pkg_dir ${pkg} DIRECTORY)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/tolua/${T_PACKAGE})
    set(out ${out_dir}/tolua_${T_PACKAGE}.cpp)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${VARDEL_TOLUA} -n ${T_PACKAGE} -o ${out} ${pkg}
        # Integer parameters convert through engine::lua::toluaInteger, never a bare cast of the number;
        # objects a script makes and deletes follow engine::lua's ownership rules, and a field setter
        # refuses a constant.
        COMMAND sed -E -i -e "1i #include \"engine/lua/ToluaNumbers.h\"" -e "1i #include \"engine/lua/ToluaOwnership.h\""
            -e "s/\\(\\((int|unsigned int|unsigned char|char|short|unsigned short)\\)  tolua_tonumber\\(/(engine::lua::toluaInteger<\\1>)(tolua_tonumber(/g"
            -e "s/(tolua_error\\(tolua_S,\"#vinvalid type in variable assignment.\",&tolua_err\\);)/\\1 engine::lua::refuseConstantSelf(tolua_S);/"
            ${out}
        WORKING_DIRECTORY ${pkg_dir}
        DEPENDS ${pkg} ${T_DEPENDS}
        COMMENT "Generating the Lua bindings of ${T_PACKAGE}"
        VERBATIM)
    # Generated code follows tolua++'s conventions, not ours.
    set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS "-w" SKIP_LINTING ON)
    target_sources(${target} PRIVATE ${out})
    target_link_libraries(${target} PRIVATE ${VARDEL_TOLUA_RUNTIME})
endfunction()
