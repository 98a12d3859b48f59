# The page: turret-arena.js, .wasm and .data (assets and fonts) in the build folder, then the site in
# build/web/site: content-hashed copies of them beside index.html, each pre-compressed with brotli and
# gzip, the web app manifest, its icons and the service worker (tools/web/package-site.mjs).
set(TA_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# The assets made small for the download (Ogg Vorbis clips, fonts cut to the game's characters); redone
# when an asset, a font or a source file that may hold a drawn string changes.
set(web_stage ${CMAKE_BINARY_DIR}/web-assets)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
file(GLOB_RECURSE web_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
add_custom_command(OUTPUT ${web_stage}/.staged
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web/stage-assets ${CMAKE_SOURCE_DIR} ${web_stage} ${TA_WEB_FONTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_stage}/.staged
  DEPENDS ${web_assets} ${web_text_sources} ${TA_WEB_FONTS} ${CMAKE_SOURCE_DIR}/tools/web/stage-assets
          ${CMAKE_SOURCE_DIR}/tools/web/font-text
  COMMENT "Encoding the clips and cutting the fonts for the browser" VERBATIM)
add_custom_target(ta_web_assets DEPENDS ${web_stage}/.staged)
add_dependencies(turret-arena ta_web_assets)

set(web_links
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  # emscripten 3.1.6 forgets two byte-order helpers that its socket emulation needs.
  "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs"
  # SDL's audio calls these page helpers, which its own emscripten port would have pulled in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${web_stage}/assets@/assets")
# The fonts at their desktop paths, so the same settings name them.
foreach(font IN LISTS TA_WEB_FONTS)
  get_filename_component(font_name ${font} NAME)
  list(APPEND web_links "SHELL:--preload-file ${web_stage}/fonts/${font_name}@${font}")
endforeach()
target_link_options(turret-arena PRIVATE ${web_links})
set_target_properties(turret-arena PROPERTIES SUFFIX ".js" LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js;${web_stage}/.staged")
add_custom_command(TARGET turret-arena POST_BUILD
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/package-site.mjs $<TARGET_FILE_DIR:turret-arena> ${CMAKE_SOURCE_DIR}/web
          $<TARGET_FILE_DIR:turret-arena>/site
  COMMENT "Packaging the site: hashed names, brotli and gzip, manifest, service worker" VERBATIM)
