# Runs an asset generator again into a fresh folder and checks that each file comes out
# with the very same bytes as the build made. Run as:
#   cmake -DGENERATOR=<program> -DASSETS=<built assets> -DSCRATCH=<folder> -DPATTERN=<glob>
#         -DMINIMUM=<files expected at least> [-DOPTIONS=<the generator's options>] -P <this file>
# Files in folders below are compared too.
file(REMOVE_RECURSE "${SCRATCH}")
# The folder is the generator's to make, as for anyone who names a new one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 "${GENERATOR}" "${SCRATCH}" ${OPTIONS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
file(GLOB_RECURSE again RELATIVE "${SCRATCH}" "${SCRATCH}/${PATTERN}")
list(LENGTH again count)
if(count LESS MINIMUM)
  message(FATAL_ERROR "${GENERATOR} made only ${count} files")
endif()
set(different "")
foreach(made IN LISTS again)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${made}" "${ASSETS}/${made}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    string(APPEND different " \"${made}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(different)
  message(FATAL_ERROR "these files differ from one build to the next:${different}")
endif()
message(STATUS "${count} files, the same bytes again")
