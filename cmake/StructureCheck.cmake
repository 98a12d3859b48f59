# Layering rules, checked at every build:
#  - the engine never includes a game header;
#  - SDL headers appear only in the SDL back ends (engine/**/sdl/);
#  - nothing in the engine below engine/platform includes it, and engine/physics includes no render,
#    UI or platform header;
#  - game/'s folders include only themselves and the folders below them, in the order ARCHITECTURE.md
#    declares, and neither side's weapons include the other side's.
add_custom_target(structure_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_structure.cmake
  COMMENT "Checking include layering")
