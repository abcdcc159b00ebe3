# Regenerates the first COUNT pairs of a library from its seed and compares them with the
# library's first 2 * COUNT lines, byte for byte.
include(ProcessorCount)
ProcessorCount(cores)
if(cores GREATER 4)
  set(cores 4)
elseif(cores LESS 1)
  set(cores 1)
endif()
set(extra)
if(DEFINED CAP_DIRECT)
  list(APPEND extra --cap-direct ${CAP_DIRECT})
endif()
execute_process(
  COMMAND ${TOOL} generate --draw ${DRAW} --count ${COUNT} --seed ${SEED} --max-states ${STATES}
          --max-recycles ${RECYCLES} ${extra}
          --jobs ${cores} --out ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generate failed (${rc})")
endif()
file(READ ${OUT} fresh)
file(READ ${LIBRARY} shipped)
string(LENGTH "${fresh}" length)
string(SUBSTRING "${shipped}" 0 ${length} head)
if(NOT fresh STREQUAL head)
  message(FATAL_ERROR "the first ${COUNT} pairs of ${LIBRARY} differ from a fresh run with seed ${SEED}")
endif()
message(STATUS "the first ${COUNT} pairs of ${LIBRARY} match a fresh run (${length} bytes)")
