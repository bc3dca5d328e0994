if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} silently miscompiles temporaries under co_await, "
        "which frees memory twice. Install clang-19 (./run does) and configure afresh.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

set(LANTERNHOLD_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize=")

# The battle is balanced on 32-bit float results, which a fused multiply-add would change.
add_compile_options(-ffp-contract=off -pthread)
add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    add_link_options(-fuse-ld=lld)
endif()

# Release builds keep bitcode beside each object's machine code, so that the programs a player
# runs, and the benchmark that times them, are optimised across files (see optimise_across_files),
# while everything else, the tests above all, links the machine code as quickly as before.
option(LANTERNHOLD_LTO "Optimise the players' program across files" OFF)
if(LANTERNHOLD_LTO)
    add_compile_options(-flto=thin -ffat-lto-objects)
endif()

if(LANTERNHOLD_SANITIZERS)
    add_compile_options(
        -fsanitize=${LANTERNHOLD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LANTERNHOLD_SANITIZERS})
endif()
