# The web page: cartguard.js and cartguard.wasm, index.html (web/shell.html when it exists,
# else Emscripten's default page) and cartguard.data, the packed files the game reads at run
# time: assets/ as /assets and the two faces the game picks, copied from Debian's font
# packages (fonts-dosis, fonts-dejavu-core; both free licences) as /fonts.
set(CARTGUARD_WEB_FONTS
  /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(_fonts_dir "${CMAKE_BINARY_DIR}/packed-fonts")
set(_font_copies)
foreach(font IN LISTS CARTGUARD_WEB_FONTS)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: run scripts/web/bootstrap (it installs fonts-dosis and fonts-dejavu-core)")
  endif()
  get_filename_component(_name "${font}" NAME)
  add_custom_command(OUTPUT "${_fonts_dir}/${_name}" DEPENDS "${font}"
                     COMMAND ${CMAKE_COMMAND} -E copy "${font}" "${_fonts_dir}/${_name}")
  list(APPEND _font_copies "${_fonts_dir}/${_name}")
endforeach()
add_custom_target(cartguard_web_fonts DEPENDS ${_font_copies})
add_dependencies(cartguard cartguard_web_fonts)

# The link writes cartguard.html with cartguard.js, .wasm and .data beside it; the page is then
# copied to index.html, the name a server gives a folder's address.
set_target_properties(cartguard PROPERTIES SUFFIX ".html")
# Emscripten's link runs JavaScript tools that need Debian's node-acorn, which lives in
# /usr/share/nodejs: Debian's node looks there by itself, another node (nodesource's) must be told.
set_target_properties(cartguard PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_link_options(cartguard PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS
  -lidbfs.js
  # SDL's Web Audio back end resumes the browser's suspended sound at the first touch with these
  # (a file, since their names start with '$', which the link's shell would expand).
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json"
  -sMINIFY_HTML=0  # its minifier (htmlmin) is not packaged in Debian
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${_fonts_dir}@/fonts")
# Any change to the packed files repacks them.
file(GLOB_RECURSE _packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET cartguard APPEND PROPERTY LINK_DEPENDS ${_packed} ${_font_copies})

# The page (web/shell.html) and what runs before the game (web/pre.js: the save's folder in the
# browser's storage); the manifest and its icon make the page installable to a home screen.
set(_shell "${CMAKE_SOURCE_DIR}/web/shell.html")
set(_pre "${CMAKE_SOURCE_DIR}/web/pre.js")
target_link_options(cartguard PRIVATE "SHELL:--shell-file ${_shell}" "SHELL:--pre-js ${_pre}")
set_property(TARGET cartguard APPEND PROPERTY LINK_DEPENDS "${_shell}" "${_pre}")
add_custom_command(TARGET cartguard POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:cartguard>" "${CMAKE_BINARY_DIR}/index.html"
                   COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${CMAKE_BINARY_DIR}/"
                   COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/Images/Cart/cart-1.svg" "${CMAKE_BINARY_DIR}/icon.svg")
