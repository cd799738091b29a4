# Replays RECORDING headless with PROGRAM and checks that its trace (written to ACTUAL) is
# EXPECTED, line for line and times included; a difference is shown as a diff.
# The stored trace is the check, so a recording plays on any version of the program.
get_filename_component(folder ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "${EXPECTED} is missing: a recording is checked against its session's trace")
endif()
execute_process(COMMAND ${PROGRAM} --headless --any-version --script ${RECORDING} --trace ${ACTUAL}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay of ${RECORDING} ended with ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE differs)
if(differs)
  find_program(DIFF diff)
  set(shown "")
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE shown)
  endif()
  message(FATAL_ERROR "the replay of ${RECORDING} traces otherwise than its session did:\n${shown}")
endif()
