# Every target is compiled with the same flags, so that one precompiled header serves them all.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE dependencies)
# GCC writes a header that differs byte for byte at every run, and each object's cache entry hashes it, so a header
# compiled anew would leave the cache nothing to serve. The header is therefore cached too, but keyed by its absolute
# folder (no CCACHE_BASEDIR, no CCACHE_NOHASHDIR): a header made in another folder can crash the compiler that loads it.
if(CCACHE)
  set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER
    "${WICKWARD_DATED_COMPILE};${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE}")
endif()
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <sstream> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp> <tsl/ordered_map.h> <nlohmann/json.hpp>)

# wickward_module(<name> <folder> [USES <module>...] [EXCLUDE <regex>])
# Compiles a folder. Modules are object libraries because components register themselves: nothing refers to them by
# symbol, so a static library would lose them.
function(wickward_module name folder)
  cmake_parse_arguments(arg "" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PUBLIC dependencies ${arg_USES})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# wickward_program(<name> <source or folder> USES <module>...)
function(wickward_program name path)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  set(sources ${path})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  add_dependencies(${name} assets)
endfunction()
