find_package(Protobuf 3.21 REQUIRED)

# vardel_add_protos(<target> ROOT <folder> PROTOS <files...>)
# Compiles the program's own .proto files, which live beside their users below ROOT, with protoc for
# the lite runtime at build time. The generated code goes to the target's build folder under the same
# relative path (ROOT/a/b.proto gives "a/b.pb.h"), is compiled into the target and never committed;
# the target and its users get the include folder and the lite runtime.
function(vardel_add_protos target)
    cmake_parse_arguments(P "" "ROOT" "PROTOS" ${ARGN})
    if(NOT P_ROOT OR NOT P_PROTOS)
        message(FATAL_ERROR "vardel_add_protos(${target}): ROOT and PROTOS are needed")
    endif()
    get_filename_component(root ${P_ROOT} ABSOLUTE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_protos)
    file(MAKE_DIRECTORY ${out})
    foreach(proto ${P_PROTOS})
        get_filename_component(source ${proto} ABSOLUTE)
        file(RELATIVE_PATH relative ${root} ${source})
        if(relative MATCHES "^\\.\\./")
            message(FATAL_ERROR "vardel_add_protos(${target}): ${proto} is not below ${root}")
        endif()
        # The full runtime is never linked, so a schema without the lite option would not link.
        file(STRINGS ${source} lite REGEX "^[ \t]*option[ \t]+optimize_for[ \t]*=[ \t]*LITE_RUNTIME[ \t]*;")
        if(NOT lite)
            message(FATAL_ERROR "vardel_add_protos(${target}): ${proto} lacks option optimize_for = LITE_RUNTIME")
        endif()
        string(REGEX REPLACE "\\.proto$" "" stem ${relative})
        set(generated ${out}/${stem}.pb.cc ${out}/${stem}.pb.h)
        add_custom_command(
            OUTPUT ${generated}
            COMMAND protobuf::protoc --proto_path=${root} --cpp_out=${out} ${source}
            DEPENDS ${source} protobuf::protoc
            COMMENT "protoc ${relative}"
            VERBATIM)
        target_sources(${target} PRIVATE ${generated})
    endforeach()
    # SYSTEM: the generated headers are not ours to warn about in the files that include them.
    target_include_directories(${target} SYSTEM PUBLIC ${out})
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf-lite)
endfunction()
