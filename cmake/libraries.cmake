# Every outside library, as a target. scripts/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

foreach(library sdl2 epoxy freetype2 libpng bullet openal vorbisfile vorbisenc vorbis ogg pugixml libcurl libcrypto
                librsvg-2.0 fluidsynth cpp-httplib zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# These ship without pkg-config files.
add_library(unlisted_libraries INTERFACE)
foreach(library box2d Recast Detour DetourCrowd DetourTileCache)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    target_link_libraries(unlisted_libraries INTERFACE ${${library}_LIBRARY})
endforeach()
