# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with no display configured: it must end with a plain
# Japanese message and a non-zero exit code, not crash.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "exit: '${result}'")
endif()
if(NOT err MATCHES "画面が設定されていないため起動できません")
  message(FATAL_ERROR "message: '${err}'")
endif()
