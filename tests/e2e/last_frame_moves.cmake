# Keys only: a card picked, the wand moving a card under it, then the pick dropped on a foundation.
# The next start resumes the game, and walking it back by undo finds the engine and the view
# agreeing after every undo. (The drop let go in a run's last frame is QuitSaveTest's.)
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
