# The page: turret-arena.js, .wasm and .data (assets and fonts) beside index.html in the build folder.
set(TA_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(web_links
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  # emscripten 3.1.6 forgets two byte-order helpers that its socket emulation needs.
  "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs"
  # SDL's audio calls these page helpers, which its own emscripten port would have pulled in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
foreach(font IN LISTS TA_WEB_FONTS)
  list(APPEND web_links "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(turret-arena PRIVATE ${web_links})
set_target_properties(turret-arena PROPERTIES SUFFIX ".js" LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET turret-arena APPEND PROPERTY LINK_DEPENDS ${web_assets})
add_custom_command(TARGET turret-arena POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html $<TARGET_FILE_DIR:turret-arena>/index.html)
