# The web build's libraries, compiled to WebAssembly by scripts/web/build-deps into one prefix
# (CARTGUARD_WEB_DEPS, default build/web-deps/prefix). Libraries that install CMake packages are
# found under the desktop's names; the rest get imported targets of the same names here, so the
# targets in CMakeLists.txt read the same on both builds. Nothing is taken from the host's
# /usr/include: Emscripten's toolchain searches only its find roots, and the prefix is one.
if(DEFINED ENV{CARTGUARD_WEB_DEPS})
  set(_web_deps_default "$ENV{CARTGUARD_WEB_DEPS}/prefix")
else()
  set(_web_deps_default "${CMAKE_SOURCE_DIR}/build/web-deps/prefix")
endif()
set(CARTGUARD_WEB_PREFIX "${_web_deps_default}" CACHE PATH "Where scripts/web/build-deps installed the web libraries")
if(NOT EXISTS "${CARTGUARD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${CARTGUARD_WEB_PREFIX}: run scripts/web/build-deps first (./dev web does)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${CARTGUARD_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${CARTGUARD_WEB_PREFIX}")

find_package(SDL2 REQUIRED)
# SDL2_image reads PNG with its own stb_image and writes it with its own miniz, yet its package
# asks for libpng whenever PNG is on: an empty target answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)

# The static-only SDL satellite libraries name their targets "-static".
add_library(SDL2_image::SDL2_image ALIAS SDL2_image::SDL2_image-static)
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)

function(cartguard_web_headers target)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CARTGUARD_WEB_PREFIX}/include")
endfunction()
cartguard_web_headers(glm::glm)
cartguard_web_headers(nlohmann_json::nlohmann_json)
cartguard_web_headers(fmt::fmt)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
cartguard_web_headers(spdlog::spdlog)
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS SPDLOG_FMT_EXTERNAL
                                                INTERFACE_LINK_LIBRARIES fmt::fmt)

add_library(PkgConfig::UTF8PROC STATIC IMPORTED)
set_target_properties(PkgConfig::UTF8PROC PROPERTIES
  IMPORTED_LOCATION "${CARTGUARD_WEB_PREFIX}/lib/libutf8proc.a"
  INTERFACE_INCLUDE_DIRECTORIES "${CARTGUARD_WEB_PREFIX}/include"
  INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
