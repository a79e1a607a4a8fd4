find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(MACHINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 openal sqlite3 libcurl)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
