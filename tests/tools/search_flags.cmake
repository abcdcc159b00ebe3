# The search settings are read from the command line: the same deal solved with the improving
# rounds turned off by their flag gives a longer solution, longer still with the shortcut pass
# turned off too, and a malformed setting is refused.
cmake_minimum_required(VERSION 3.25)
set(deal "28:2:2:0*44:5:3:0*26:13:1:0*31:5:2:0*18:5:1:0*6:6:0:0*34:8:2:0*16:3:1:0*36:10:2:0*48:9:3:0*32:6:2:0*39:13:2:0*5:5:0:0*33:7:2:0*22:9:1:0*11:11:0:0*52:13:3:0*4:4:0:0*41:2:3:0*15:2:1:0*51:12:3:0*14:1:1:0*23:10:1:0*49:10:3:0*37:11:2:0*24:11:1:0*17:4:1:0*3:3:0:0*10:10:0:0*20:7:1:0*25:12:1:0*27:1:2:0*9:9:0:0*45:6:3:0*46:7:3:0*1:1:0:0*8:8:0:0*50:11:3:0*42:3:3:0*21:8:1:0*2:2:0:0*35:9:2:0*13:13:0:0*12:12:0:0*7:7:0:0*19:6:1:0*30:4:2:0*38:12:2:0*29:3:2:0*40:1:3:0*47:8:3:0*43:4:3:0")
file(WRITE ${OUT} "${deal}\n")
foreach(run "default;" "unimproved;--improve-rounds;0" "plain;--improve-rounds;0;--shorten-depth;0")
  list(POP_FRONT run name)
  execute_process(COMMAND ${TOOL} solve --draw 1 --max-states 300000 ${run}
    INPUT_FILE ${OUT} OUTPUT_VARIABLE solution_${name} RESULT_VARIABLE rc)
  string(STRIP "${solution_${name}}" solution_${name})
  if(NOT rc EQUAL 0 OR solution_${name} MATCHES "^(unknown|unsolvable|invalid)")
    message(FATAL_ERROR "solve ${run} answered ${rc}: ${solution_${name}}")
  endif()
  string(REGEX MATCHALL "\\*" stars "${solution_${name}}")
  list(LENGTH stars records_${name})
endforeach()
if(NOT records_unimproved GREATER records_default)
  message(FATAL_ERROR "--improve-rounds 0 gave ${records_unimproved} records, the default ${records_default}")
endif()
if(NOT records_plain GREATER records_unimproved)
  message(FATAL_ERROR "--shorten-depth 0 gave ${records_plain} records, with the shortcuts ${records_unimproved}")
endif()
execute_process(COMMAND ${TOOL} solve --draw 1 --full-weights 1,2
  INPUT_FILE ${OUT} OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "two weights for --full-weights were taken")
endif()
message(STATUS "improved: ${records_default} records, not improved: ${records_unimproved}, no shortcuts either: ${records_plain}")
