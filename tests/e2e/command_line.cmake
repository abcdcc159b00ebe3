# Refused command lines end with status 2 and say why; --help documents the assets variable.
function(expect_refused why)
  execute_process(COMMAND "${GAME}" --headless ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${ARGN}' exited with ${rc}, not 2\n${out}\n${err}")
  endif()
  string(FIND "${out}${err}" "${why}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${ARGN}' did not say '${why}'\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${DATA}")
expect_refused("--frames" --frames 0 --data-dir "${DATA}")
expect_refused("--frames" --frames -5 --data-dir "${DATA}")
expect_refused("--seed" --seed -1 --frames 1 --data-dir "${DATA}")
expect_refused("--seed" --seed 18446744073709551616 --frames 1 --data-dir "${DATA}")
expect_refused("--seed" --seed 12abc --frames 1 --data-dir "${DATA}")
expect_refused("--data-dir" --frames 1 --data-dir "")
expect_refused("ArtShowcase" --scene NoSuchScene --frames 1 --data-dir "${DATA}")
expect_refused("TablePreview" --scene NoSuchScene --frames 1 --data-dir "${DATA}")

execute_process(COMMAND "${GAME}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "SOLITAIRE_ASSETS" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "--help exited with ${rc} or says nothing of SOLITAIRE_ASSETS\n${out}\n${err}")
endif()

# The edges of the accepted ranges still run.
execute_process(COMMAND "${GAME}" --headless --frames 1 --seed 18446744073709551615 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the largest seed was refused (${rc})\n${out}\n${err}")
endif()
