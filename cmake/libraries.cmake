# The system libraries, as one target. The linker drops those that a program does not use.

find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo librsvg-2.0 sqlite3 libcrypto libssl
                  libnotify fmt spdlog)
# Only its headers: the game loads the network library with its first request.
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src ${curl_INCLUDE_DIRS})
target_link_libraries(libraries INTERFACE PkgConfig::system Threads::Threads)
