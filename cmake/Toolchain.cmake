set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(WICKWARD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# No fused multiply-add: a seed must give the same battle on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside std::string and std::optional when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# The standard library checks every index and iterator in debug builds and under the sanitizers, where the tests run
# too; a release build keeps those checks out of the loops over a crowd.
if(WICKWARD_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(WICKWARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The precompiled header needs the sloppiness pch_defines and time_macros; nothing else is loosened. In particular
# ccache keeps its check that no header changed while a compile was reading it: without it, a header edited during a
# build is stored with the code of its old text and handed to every later build, in every work tree.
set(WICKWARD_DATED_COMPILE ${PROJECT_SOURCE_DIR}/cmake/dated-compile.sh)
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${WICKWARD_DATED_COMPILE} ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
else()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${WICKWARD_DATED_COMPILE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
