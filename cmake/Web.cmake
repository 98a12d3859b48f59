# The browser build (emscripten): every library comes from TA_WEB_PREFIX, built from Debian's source
# packages by tools/web/build-libs. Included instead of the desktop's package look-ups.
set(TA_WEB_PREFIX "" CACHE PATH "Libraries built for the web by tools/web/build-libs")
if(NOT TA_WEB_PREFIX OR NOT EXISTS "${TA_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "TA_WEB_PREFIX must name a finished tools/web/build-libs prefix (got '${TA_WEB_PREFIX}')")
endif()

function(ta_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${TA_WEB_PREFIX}/lib/${file}"
                        INTERFACE_INCLUDE_DIRECTORIES "${TA_WEB_PREFIX}/include;${TA_WEB_PREFIX}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

ta_web_library(ta_web_z libz.a)
ta_web_library(ta_web_png libpng16.a ta_web_z)
ta_web_library(ta_web_freetype libfreetype.a ta_web_z)
ta_web_library(SDL2::SDL2 libSDL2.a)
ta_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a "ta_web_freetype;SDL2::SDL2")
ta_web_library(ta_web_ogg libogg.a)
ta_web_library(ta_web_vorbis libvorbis.a ta_web_ogg)
ta_web_library(ta_web_vorbisfile libvorbisfile.a ta_web_vorbis)
ta_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "ta_web_vorbisfile;SDL2::SDL2")
ta_web_library(SDL2_image::SDL2_image libSDL2_image.a "ta_web_png;SDL2::SDL2")
ta_web_library(PkgConfig::SQLITE libsqlite3.a)
ta_web_library(PkgConfig::SODIUM libsodium.a)
ta_web_library(fmt::fmt libfmt.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${TA_WEB_PREFIX}/include")

# emscripten's libc++ has coroutines only as <experimental/coroutine>; the shim gives them their C++20
# names. Exceptions are caught (the config readers report a bad file instead of stopping).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/shim)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Assets live at /assets in the page's file system; the fonts at their desktop paths.
set(TA_ASSET_DIR "/assets")
