find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# SDL2_mixer passes on the _XOPEN_SOURCE of a library that it uses, which would narrow our own.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
# The asset checks decode the sounds to measure them.
# To hear of a window destroyed from outside.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET pangocairo librsvg-2.0 fontconfig)
# Its dictionaries find the words of Japanese and Chinese, where a line may break.
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# Its morphology and its IPA dictionary find the phrases of Japanese.
find_library(Mecab_LIBRARY mecab REQUIRED)
find_path(Mecab_INCLUDE mecab.h REQUIRED)
add_library(Mecab INTERFACE)
target_link_libraries(Mecab INTERFACE ${Mecab_LIBRARY})
target_include_directories(Mecab SYSTEM INTERFACE ${Mecab_INCLUDE})
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
