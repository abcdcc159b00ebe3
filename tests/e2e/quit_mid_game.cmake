# Ends a headless game mid-deal by its frame count and checks that the coins and score earned so
# far are in the player record, and that the next start keeps them.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --headless --frames 1200 --autoplay solution --seed 7 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "solitaire exited with ${rc}\n${err}")
endif()
file(READ "${DATA}/log.txt" log)
if(log MATCHES "autoplay: won")
  message(FATAL_ERROR "the deal was already won by frame 1200; this run is meant to end mid-game")
endif()
file(READ "${DATA}/PlayerData.dat" record)
string(JSON gold GET "${record}" "mGold")
string(JSON score GET "${record}" "mScore")
if(gold LESS_EQUAL 0 OR score LESS_EQUAL 0)
  message(FATAL_ERROR "the player record holds ${gold} coins and score ${score} after 1200 frames of play")
endif()

# A second start without play saves again on entering the table: the coins are still there.
execute_process(COMMAND "${GAME}" --headless --frames 120 --seed 7 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the second start exited with ${rc}\n${err}")
endif()
file(READ "${DATA}/PlayerData.dat" record)
string(JSON again GET "${record}" "mGold")
if(NOT again EQUAL gold)
  message(FATAL_ERROR "the second start holds ${again} coins, not ${gold}")
endif()
