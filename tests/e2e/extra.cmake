# Whole-program runs of the built binaries.

# A short headless run exits cleanly and leaves its log in the data folder.
add_test(NAME e2e.headless_start
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_headless_start
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/headless_start.cmake)
