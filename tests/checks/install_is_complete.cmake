# Installs the build into a staging folder as a package build would (DESTDIR), checks the
# desktop entry and the software centres' metadata with their validators, and starts the
# installed program headless to see that it finds its installed assets.
# Run as: cmake -DBUILD_DIR=<build> -DSTAGE=<scratch folder> -DAPP_ID=<id>
#               -DICON_FILES=<list> -DVALIDATE_DESKTOP=<tool> -DVALIDATE_APPSTREAM=<tool> -P <this file>
file(REMOVE_RECURSE ${STAGE})
set(prefix /usr)
set(root ${STAGE}${prefix})

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${said}")
endif()

set(expected bin/sleuth share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
  "share/sleuth/assets/Button Tap.wav" share/sleuth/assets/Hint_Partical.plist
  share/doc/sleuth/session.md share/doc/sleuth/particles.md)
foreach(icon IN LISTS ICON_FILES)
  list(APPEND expected share/icons/${icon})
endforeach()
set(missing "")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${root}/${file}")
    string(APPEND missing "\n  ${prefix}/${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:${missing}")
endif()
# The installed assets are the built ones, every file.
file(GLOB built RELATIVE ${BUILD_DIR}/assets ${BUILD_DIR}/assets/*)
file(GLOB installed RELATIVE ${root}/share/sleuth/assets ${root}/share/sleuth/assets/*)
list(SORT built)
list(SORT installed)
if(NOT built STREQUAL installed)
  message(FATAL_ERROR "the installed assets differ from the built ones")
endif()

foreach(check "${VALIDATE_DESKTOP};${root}/share/applications/${APP_ID}.desktop"
              "${VALIDATE_APPSTREAM};validate;--pedantic;--no-net;${root}/share/metainfo/${APP_ID}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # desktop-file-validate prints nothing for a good file; it exits 0 on hints too.
  # appstreamcli exits 0 on its pedantic notes too (lines "P: ...", "I: ...").
  if(NOT result EQUAL 0 OR (check MATCHES "desktop-file-validate" AND NOT "${out}${err}" STREQUAL "")
     OR "${out}${err}" MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "${check} says:\n${out}${err}")
  endif()
endforeach()

# The installed program, away from the build folder: one frame of the title, traced.
file(WRITE ${STAGE}/one-frame.txt "frames 1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ${root}/bin/sleuth --headless --script ${STAGE}/one-frame.txt --trace ${STAGE}/trace.txt
  WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${STAGE}/trace.txt trace)
if(NOT result EQUAL 0 OR NOT trace MATCHES "\"ev\": \"scene\", \"name\": \"HelloWorld\"")
  message(FATAL_ERROR "the installed program did not run (exit ${result}):\n${out}${err}\n${trace}")
endif()
if(trace MATCHES "missing|does not decode|cannot" OR NOT "${err}" STREQUAL "")
  message(FATAL_ERROR "the installed program did not find its assets:\n${err}\n${trace}")
endif()
# --help names the installed manual.
execute_process(COMMAND ${root}/bin/sleuth --help RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT help MATCHES "${root}/share/doc/sleuth/session.md")
  message(FATAL_ERROR "the installed program's --help does not name its manual (exit ${result}):\n${help}${err}")
endif()
message(STATUS "installed into ${STAGE}: program, assets, desktop entry, icon, metadata; manual; both validators content")
