# Runs the game headless for a few frames in a fresh data folder and checks what it leaves.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --headless --frames 10 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "solitaire exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS "${DATA}/log.txt")
  message(FATAL_ERROR "no log.txt in ${DATA}")
endif()
