# Plays a driver script in the game under a virtual display and checks its screenshots:
# the one after the script (SHOT) and the script's own (NAMES, saved beside it as
# <SHOT stem>-<name>.png) must exist and hold a picture. A one-colour frame compresses to
# a few kilobytes, so a file below MIN_BYTES counts as blank. WINDOW is the window's (and
# the virtual screen's) size, 1280x720 unless given.
#   cmake -DVEXO=... -DRES=... -DSCRIPT=... -DSHOT=... -DNAMES=a;b -DWINDOW=1024x768 -P check-shot.cmake
set(MIN_BYTES 20000)
if(NOT WINDOW)
  set(WINDOW 1280x720)
endif()
if(NOT WINDOW MATCHES "^[0-9]+x[0-9]+$")
  message(FATAL_ERROR "WINDOW is not a size WxH: ${WINDOW}")
endif()
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed")
  return()
endif()
get_filename_component(shot_dir ${SHOT} DIRECTORY)
get_filename_component(shot_stem ${SHOT} NAME_WE)
set(shots ${SHOT})
foreach(name IN LISTS NAMES)
  list(APPEND shots ${shot_dir}/${shot_stem}-${name}.png)
endforeach()
file(MAKE_DIRECTORY ${shot_dir})
file(REMOVE ${shots})
# Under the sanitizers the run still checks every memory access, but not leaks: the X,
# D-Bus and driver libraries a real window loads keep memory to the end of the process.
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 ${WINDOW}x24" env SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0
          ${VEXO} --res ${RES} --window ${WINDOW} --script ${SCRIPT} --shot ${SHOT}
  RESULT_VARIABLE result
  TIMEOUT 240)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game ended with ${result}")
endif()
foreach(shot IN LISTS shots)
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "no screenshot at ${shot}")
  endif()
  file(SIZE ${shot} bytes)
  if(bytes LESS MIN_BYTES)
    message(FATAL_ERROR "${shot} looks blank (${bytes} bytes)")
  endif()
  message("${shot}: ${bytes} bytes")
endforeach()
