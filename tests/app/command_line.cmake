# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with --help and --version and no display configured: each
# answers on standard output and exits 0 without starting the window; a
# standard output that cannot be written is an error.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
               --unset=QT_QPA_PLATFORM)

foreach(option --help -h)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${option}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${option}: exit '${result}', error '${err}'")
  endif()
  if(NOT out MATCHES "^使い方: duvadovudiva" OR NOT out MATCHES "--version")
    message(FATAL_ERROR "${option}: '${out}'")
  endif()
endforeach()

execute_process(COMMAND ${no_display} ${PROGRAM} --version
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT out STREQUAL "duvadovudiva ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version: exit '${result}', output '${out}', error '${err}'")
endif()

# A full device: the write error is reported, not swallowed.
foreach(option --help --version)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${option}
    RESULT_VARIABLE result OUTPUT_FILE /dev/full ERROR_VARIABLE err TIMEOUT 60)
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${option} >/dev/full: exit '${result}'")
  endif()
  if(NOT err MATCHES "標準出力に書き込めません")
    message(FATAL_ERROR "${option} >/dev/full: error '${err}'")
  endif()
endforeach()
