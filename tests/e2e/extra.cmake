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
# The exit status of both programs for each kind of command line (a table of cases), the XDG folders
# of a run without --data-dir and the one-time move of an older install's files.
add_test(NAME e2e.command_line
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDEALS=$<TARGET_FILE:solitaire-deals>
    -DVERSION=${PROJECT_VERSION}
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_command_line
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/command_line.cmake)
set_tests_properties(e2e.command_line PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A preferences key nested 100000 deep and links planted at the saves' temporary names.
add_test(NAME e2e.deep_prefs
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_deep_prefs
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/deep_prefs.cmake)
set_tests_properties(e2e.deep_prefs PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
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
  # Moves and presses the pointer over a window, for the scratch card played by hand under Xvfb.
  add_executable(pointer_path ${CMAKE_CURRENT_SOURCE_DIR}/support/pointer_path.cpp)
  target_link_libraries(pointer_path PRIVATE X11::X11)
  add_dependencies(e2e_tests close_window pointer_path solitaire)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    # A scratch card scratched by the pointer in a real window, and its prize taken.
    add_test(NAME e2e.scratch_by_hand
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
        ${CMAKE_CURRENT_SOURCE_DIR}/e2e/scratch_by_hand.sh $<TARGET_FILE:solitaire>
        ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e_scratch_by_hand)
    set_tests_properties(e2e.scratch_by_hand PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy" TIMEOUT 200
      FIXTURES_REQUIRED scratch_by_hand_dir)
    add_test(NAME e2e.scratch_by_hand_dir
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/e2e_scratch_by_hand/data)
    set_tests_properties(e2e.scratch_by_hand_dir PROPERTIES FIXTURES_SETUP scratch_by_hand_dir)
  endif()
endif()
# A keyboard pick left stale by the wand: the saved game resumes and walks back without a difference.
add_test(NAME e2e.last_frame_moves
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:solitaire>
    -DDATA=${CMAKE_CURRENT_BINARY_DIR}/e2e_last_frame_moves
    -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/last_frame_moves.cmake)
set_tests_properties(e2e.last_frame_moves PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
