# Whole-program runs of the built binaries.

# A short headless run exits cleanly and leaves its log in the data folder.
add_test(NAME e2e.headless_start
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_headless_start
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/headless_start.cmake)

# The autoplayer wins the first deal through the pointer; the run ends by itself and leaves the
# player record and the statistics of one won game.
add_test(NAME e2e.autoplay_solution
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_autoplay_solution
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/autoplay_solution.cmake)
set_tests_properties(e2e.autoplay_solution PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 300)

# Today's daily challenge, won by the autoplayer, keeps its medal.
add_test(NAME e2e.autoplay_daily
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_autoplay_daily
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/autoplay_daily.cmake)
set_tests_properties(e2e.autoplay_daily PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 300)

# The services' files of a first start, and the attribution's say over the money display.
add_test(NAME e2e.services_files
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_services_files
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/services_files.cmake)
set_tests_properties(e2e.services_files PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 120)
# A run cut mid-game by its frame count keeps the coins and score earned so far.
add_test(NAME e2e.quit_mid_game
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_quit_mid_game
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/quit_mid_game.cmake)
set_tests_properties(e2e.quit_mid_game PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 300)
# Three deals in a row through the win and result windows; the statistics screen, shown in a
# second run, works out the win rate.
add_test(NAME e2e.autoplay_games
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_autoplay_games
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/autoplay_games.cmake)
set_tests_properties(e2e.autoplay_games PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 600)
# The leaderboard opened from the Packages tab draws the day's two lists and keeps them.
add_test(NAME e2e.autoplay_leaderboard
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_autoplay_leaderboard
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/autoplay_leaderboard.cmake)
set_tests_properties(e2e.autoplay_leaderboard PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 600)
# Bad flags are refused with status 2 and a message; an unknown scene lists the registered ones.
add_test(NAME e2e.command_line
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_command_line
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/command_line.cmake)
set_tests_properties(e2e.command_line PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A handful of SIGKILLs mid-play; every record still loads and nothing saved goes back.
add_test(NAME e2e.crash_kills
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_crash_kills
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/crash_kills.cmake)
set_tests_properties(e2e.crash_kills PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)

# Closes a window as its close button would, for the resume tests under Xvfb.
find_package(X11)
if(X11_FOUND)
  add_executable(close_window ${CMAKE_CURRENT_SOURCE_DIR}/support/close_window.cpp)
  target_link_libraries(close_window PRIVATE X11::X11)
  add_dependencies(e2e_tests close_window solitaire)
endif()
