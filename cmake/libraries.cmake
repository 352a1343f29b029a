# The outside libraries. The game sees only glm and fmt; the rest stays behind src/platform.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf glesv2 egl bullet openal sndfile pugixml sqlite3 libcurl libnotify imgui)
