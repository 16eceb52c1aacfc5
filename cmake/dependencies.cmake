find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Recast ships neither a CMake nor a pkg-config file.
add_library(recast INTERFACE)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

# The synthesiser is opened at run time, when music is first made, so only its headers are needed here.
find_path(FLUIDSYNTH_INCLUDE_DIR fluidsynth.h REQUIRED)
add_library(fluidsynth_headers INTERFACE)
target_include_directories(fluidsynth_headers SYSTEM INTERFACE ${FLUIDSYNTH_INCLUDE_DIR})

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
