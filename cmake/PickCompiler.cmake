# Runs before project(): picks clang unless the user has named a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(LANTERNHOLD_CLANG NAMES clang++-19 clang++)
    if(LANTERNHOLD_CLANG)
        set(CMAKE_CXX_COMPILER "${LANTERNHOLD_CLANG}")
    endif()
endif()

find_program(LANTERNHOLD_CCACHE ccache)
if(LANTERNHOLD_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${LANTERNHOLD_CCACHE}")
endif()
