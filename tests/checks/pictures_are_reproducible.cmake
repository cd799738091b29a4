# Renders every picture again into a fresh folder and checks that each comes out with the
# very same bytes as the build made. Run as:
#   cmake -DARTGEN=<artgen> -DASSETS=<built assets> -DSCRATCH=<empty folder> -P <this file>
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 "${ARTGEN}" "${SCRATCH}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "artgen failed: ${status}")
endif()
file(GLOB again RELATIVE "${SCRATCH}" "${SCRATCH}/*.png")
list(LENGTH again count)
if(count LESS 250)
  message(FATAL_ERROR "artgen made only ${count} pictures")
endif()
set(different "")
foreach(picture IN LISTS again)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${picture}" "${ASSETS}/${picture}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    string(APPEND different " ${picture}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(different)
  message(FATAL_ERROR "these pictures differ from one build to the next:${different}")
endif()
message(STATUS "${count} pictures, the same bytes again")
