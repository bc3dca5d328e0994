# Everything comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(BareSdl REQUIRED IMPORTED_TARGET sdl2)
# The mixer, the drawing library and the painting library are opened when first needed, after the
# first picture, so only their headers are used at build time.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Rsvg REQUIRED librsvg-2.0 cairo)
pkg_check_modules(Gmp REQUIRED IMPORTED_TARGET gmp)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
# The benchmark watches the screens of its own X servers.
pkg_check_modules(Xshm REQUIRED IMPORTED_TARGET x11 xext)

# The mixer's own dependencies ask for an _XOPEN_SOURCE that clashes with the precompiled header.
set_target_properties(PkgConfig::Sdl PkgConfig::Mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

find_library(Box2d_LIBRARY box2d REQUIRED)
find_library(SqliteCpp_LIBRARY SQLiteCpp REQUIRED)

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
