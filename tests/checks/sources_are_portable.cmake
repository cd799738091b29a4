# Each piece reaches only what sits under it:
# - the engine core (engine/ outside backends/) includes no SDL header, no backend, and reads
#   no clock: backends pass time in as dt;
# - nothing in engine/, backends included, includes from game/ or shell/;
# - the game includes no backend: only a shell chooses one;
# - the session library that every shell shares (shell/session) includes no SDL and nothing
#   of the browser's;
# - the SDL and browser backends include nothing of the null platform (backends/silent/):
#   what they share with it lives in backends/shared/.
# Run as: cmake -DSOURCE_DIR=<the project's top folder> -P <this file>
set(core_patterns
  "#include[ \t]*[<\"]SDL"
  "#include[ \t]*<chrono>"
  "#include[ \t]*<ctime>"
  "#include[ \t]*<time\\.h>"
  "#include[ \t]*<sys/time\\.h>"
  "clock_gettime"
  "gettimeofday"
  "steady_clock|system_clock|high_resolution_clock"
  "#include[ \t]*[<\"](\\.\\./)*(engine/)?backends/"
)
set(engine_patterns "#include[ \t]*[<\"](\\.\\./)*(game|shell)/")
set(game_patterns "#include[ \t]*[<\"](\\.\\./)*engine/backends/")
set(session_patterns "#include[ \t]*[<\"](SDL|emscripten)" "EM_ASM")
set(backend_patterns "#include[ \t]*[<\"](\\.\\./)*(engine/)?(backends/)?silent/")

set(found "")
# Appends to `found` every file of `folder` (and its subfolders) that matches one of the
# patterns in the list named `patterns`; with `skip_backends`, files under a backends/
# folder are left out.
function(check folder patterns skip_backends)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    if(skip_backends AND source MATCHES "/backends/")
      continue()
    endif()
    file(READ "${source}" text)
    foreach(pattern IN LISTS ${patterns})
      if(text MATCHES "${pattern}")
        string(APPEND found "\n  ${source}: ${CMAKE_MATCH_0}")
      endif()
    endforeach()
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${SOURCE_DIR}/engine" OR NOT IS_DIRECTORY "${SOURCE_DIR}/game")
  message(FATAL_ERROR "no engine/ and game/ under SOURCE_DIR '${SOURCE_DIR}'")
endif()
check(engine core_patterns TRUE)
check(engine engine_patterns FALSE)
check(game game_patterns FALSE)
check(shell/session session_patterns FALSE)
foreach(backend sdl web)
  if(IS_DIRECTORY "${SOURCE_DIR}/engine/backends/${backend}")
    check(engine/backends/${backend} backend_patterns FALSE)
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "a piece reaches past what it may use:${found}")
endif()
message(STATUS "engine core: no SDL header, no backend, no clock; engine: nothing from game or shell; game: no backend; "
               "session library: no SDL, no browser; SDL and browser backends: nothing of the null platform")
