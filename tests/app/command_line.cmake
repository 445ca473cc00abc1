# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with --help, --version and --language and no display
# configured. --help and --version each answer on standard output and exit 0
# without starting the window; a standard output that cannot be written is an
# error.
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

# --language takes ja or en; anything else is a usage error, reported before
# a display is needed.
foreach(args "--language;xx" "--language" "--language=" "--language=EN")
  execute_process(COMMAND ${no_display} ${PROGRAM} ${args}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$" OR NOT out STREQUAL "")
    message(FATAL_ERROR "${args}: exit '${result}', output '${out}'")
  endif()
  if(NOT err MATCHES "^duvadovudiva: --language の" OR NOT err MATCHES "--help で使い方")
    message(FATAL_ERROR "${args}: error '${err}'")
  endif()
endforeach()
# A sound choice goes on to need a display like any start.
foreach(args "--language;en" "--language=ja")
  execute_process(COMMAND ${no_display} ${PROGRAM} ${args}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(result EQUAL 0 OR NOT err MATCHES "画面が設定されていない")
    message(FATAL_ERROR "${args}: exit '${result}', error '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${no_display} ${PROGRAM} --help OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT out MATCHES "--language ja\\|en")
  message(FATAL_ERROR "--help does not show --language: '${out}'")
endif()
