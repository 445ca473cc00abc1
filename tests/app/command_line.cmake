# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with --help, --version and --language and no display
# configured. --help and --version each answer on standard output and exit 0
# without starting the window; a standard output that cannot be written is an
# error. No language is remembered, so the texts are Japanese unless
# --language en asks for English.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
               --unset=QT_QPA_PLATFORM XDG_CONFIG_HOME=/nonexistent/duvadovudiva-test)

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
# A sound choice goes on to need a display like any start, and says so in
# the language chosen.
foreach(case "--language;en|no display is set" "--language=ja|画面が設定されていない")
  string(REPLACE "|" ";" case "${case}")
  list(GET case -1 expected)
  list(REMOVE_AT case -1)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${case}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(result EQUAL 0 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "${case}: exit '${result}', error '${err}'")
  endif()
endforeach()
# The help in English, the option before or after it.
foreach(args "--language;en;--help" "--help;--language=en" "-h;--language=en")
  execute_process(COMMAND ${no_display} ${PROGRAM} ${args}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT out MATCHES "^Usage: duvadovudiva" OR NOT out MATCHES "--language ja\\|en")
    message(FATAL_ERROR "${args}: exit '${result}', output '${out}', error '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${no_display} ${PROGRAM} --help OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT out MATCHES "--language ja\\|en")
  message(FATAL_ERROR "--help does not show --language: '${out}'")
endif()
