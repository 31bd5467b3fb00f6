# Installs the build into PREFIX and plays the installed game headless, without --res: it
# must find its resources under the prefix and reach the home screen.
#   cmake -DBUILD=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -DSCRIPT=home.txt -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${result}")
endif()
set(res ${PREFIX}/${DATADIR}/vexo/Res_Android)
foreach(file ${BINDIR}/vexo ${DATADIR}/applications/vexo.desktop ${DATADIR}/icons/hicolor/scalable/apps/vexo.svg
        ${DATADIR}/vexo/Res_Android/StaticData/land.bytes ${DATADIR}/vexo/Res_Android/UIs/package_home.ui
        ${DATADIR}/vexo/Res_Android/Sounds/sea.sound)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/${DATADIR}/applications/vexo.desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the menu entry is not valid:\n${out}")
  endif()
endif()

foreach(run "--frames;120" "--script;${SCRIPT}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VEXO_USER_DIR ${PREFIX}/${BINDIR}/vexo --headless ${run}
                  WORKING_DIRECTORY ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed game (${run}) ended with ${result}:\n${out}${err}")
  endif()
  file(REAL_PATH ${res} real_res)
  if(NOT out MATCHES "resources (${res}|${real_res})/")
    message(FATAL_ERROR "the installed game (${run}) did not use ${res}:\n${out}")
  endif()
  foreach(sign "File not exists" "Cannot read pack" "is missing")
    if("${out}${err}" MATCHES "${sign}")
      message(FATAL_ERROR "the installed game (${run}) missed a resource (${sign}):\n${out}${err}")
    endif()
  endforeach()
endforeach()
message("installed into ${PREFIX}; the game found ${res}")
