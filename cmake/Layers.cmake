# Builds a precompiled header that other targets reuse.
function(add_shared_header name)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(LANTERNHOLD_COMMON_HEADERS
    "${CMAKE_CURRENT_LIST_DIR}/StandardAlgorithms.h"
    <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <numeric> <optional> <ranges> <set> <span> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)
add_shared_header(common_headers ${LANTERNHOLD_COMMON_HEADERS})

# add_layer(<folder> [PUBLIC libraries...] [PRIVATE libraries...])
# One static library of every source under the folder, except each program's main.cpp.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${name} PRIVATE -Wdouble-promotion)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# add_program(<name> <main.cpp> <libraries...>)
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# optimise_across_files(<program>...): links the programs from the objects' bitcode.
function(optimise_across_files)
    if(LANTERNHOLD_LTO)
        foreach(program IN LISTS ARGN)
            target_link_options(${program} PRIVATE -flto=thin -ffat-lto-objects)
        endforeach()
    endif()
endfunction()
