# The engine core (engine/ outside backends/) must include no SDL header and read no clock:
# backends pass time in as dt. Run as: cmake -DENGINE_DIR=<engine folder> -P <this file>
file(GLOB_RECURSE sources "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
set(patterns
  "#include[ \t]*[<\"]SDL"
  "#include[ \t]*<chrono>"
  "#include[ \t]*<ctime>"
  "#include[ \t]*<time\\.h>"
  "#include[ \t]*<sys/time\\.h>"
  "clock_gettime"
  "gettimeofday"
  "steady_clock|system_clock|high_resolution_clock"
)
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "/backends/")
    continue()
  endif()
  file(READ "${source}" text)
  foreach(pattern IN LISTS patterns)
    if(text MATCHES "${pattern}")
      string(APPEND found "\n  ${source}: ${CMAKE_MATCH_0}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the engine core reaches the machine directly:${found}")
endif()
message(STATUS "engine core: no SDL header, no clock")
