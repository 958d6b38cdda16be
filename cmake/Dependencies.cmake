find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# glm, nlohmann/json, date, tsl-ordered-map, utfcpp and CLI11 are headers on the system's include path.
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 openal vorbisfile freetype2 pugixml spdlog stb)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 libsodium)
find_library(Box2D box2d REQUIRED)
find_library(SQLiteCpp SQLiteCpp REQUIRED)

add_library(dependencies INTERFACE)
target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(dependencies INTERFACE PkgConfig::Common PkgConfig::Platform ${Box2D} ${SQLiteCpp}
                      PkgConfig::Storage Threads::Threads)
