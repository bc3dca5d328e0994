# Everything comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(BareSdl REQUIRED IMPORTED_TARGET sdl2)
# The mixer, the drawing library and the painting library are opened when first needed, after the
# first picture, so only their headers are used at build time.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Rsvg REQUIRED librsvg-2.0 cairo)
# Unicode's data is opened the first time a name is judged.
pkg_check_modules(Icu REQUIRED icu-uc)
# GMP stays a shared library, which its licence asks of a program that others may relink.
pkg_check_modules(Gmp REQUIRED IMPORTED_TARGET gmp)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
# The benchmark watches the screens of its own X servers, and times the pictures drawn on them.
pkg_check_modules(Xshm REQUIRED IMPORTED_TARGET x11 xext xdamage xfixes)

# The mixer's own dependencies ask for an _XOPEN_SOURCE that clashes with the precompiled header.
set_target_properties(PkgConfig::Sdl PkgConfig::Mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

find_library(Box2d_LIBRARY box2d REQUIRED)
find_library(SqliteCpp_LIBRARY SQLiteCpp REQUIRED)

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

# Linked from the static archives that their packages ship: every shared library costs each start
# its loading and the binding of its symbols before main, SQLite's alone some sixteen hundred.
function(add_static_package name module library)
    pkg_check_modules(${name} REQUIRED ${module})
    find_library(${name}_ARCHIVE lib${library}.a HINTS ${${name}_LIBRARY_DIRS} REQUIRED)
    set(needs ${${name}_STATIC_LIBRARIES})
    list(REMOVE_ITEM needs ${library})
    add_library(Static::${name} INTERFACE IMPORTED)
    target_include_directories(Static::${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Static::${name} INTERFACE ${${name}_ARCHIVE} ${needs})
endfunction()
add_static_package(Pugixml pugixml pugixml)
add_static_package(Sodium libsodium sodium)
add_static_package(Sqlite sqlite3 sqlite3)
