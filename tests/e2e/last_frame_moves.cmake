# Two runs that end right on a move, and the runs after them.
# 1. Keys only: a card picked, the wand moving a card under it, then the pick dropped on a
#    foundation. Walking the saved game back by undo must find the engine and the view agreeing.
# 2. The autoplayer's drop whose release is the last frame's input: the saved game keeps it.
file(REMOVE_RECURSE "${DATA}")
set(keys "${DATA}/keys")
execute_process(COMMAND "${GAME}" --headless --frames 600 --data-dir "${keys}" --deal 34
    --autoplay keys:down,down,right,enter,w,up,left,enter
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the keyboard run exited with ${rc}\n${err}")
endif()
execute_process(COMMAND "${GAME}" --headless --frames 600 --data-dir "${keys}" --autoplay undo
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the undo walk exited with ${rc}\n${err}")
endif()
file(READ "${keys}/log.txt" log)
if(log MATCHES "engine and view differ")
  string(REGEX MATCH "[^\n]*engine and view differ[^\n]*" line "${log}")
  message(FATAL_ERROR "the undo walk of the keyboard game: ${line}")
endif()
if(log MATCHES "does not fit")
  message(FATAL_ERROR "the keyboard game was not resumed:\n${log}")
endif()
if(NOT log MATCHES "engine and view agree")
  message(FATAL_ERROR "the undo walk compared nothing:\n${log}")
endif()

set(drop "${DATA}/drop")
execute_process(COMMAND "${GAME}" --headless --frames 700 --autoplay solution --seed 11 --data-dir "${drop}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the solution run exited with ${rc}\n${err}")
endif()
file(READ "${drop}/prefs.json" prefs)
string(JSON steps GET "${prefs}" "ClickCard")
string(JSON count LENGTH "${steps}" "dataCardResumes")
math(EXPR last "${count} - 1")
string(JSON card GET "${steps}" "dataCardResumes" ${last} "id")
string(JSON target GET "${steps}" "dataCardResumes" ${last} "bestPlaceId")
# The four of diamonds onto the three, let go in the run's last frame.
if(NOT card EQUAL 4 OR NOT target EQUAL 3)
  message(FATAL_ERROR "the saved steps end with card ${card} onto ${target}, not the four of diamonds' drop")
endif()
file(READ "${drop}/PlayerData.dat" record)
string(JSON moves GET "${record}" "mMoves")
if(NOT moves EQUAL count)
  message(FATAL_ERROR "the player record counts ${moves} moves beside ${count} saved steps")
endif()
