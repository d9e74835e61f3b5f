find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 openal bullet)

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
