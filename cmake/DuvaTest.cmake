# SPDX-License-Identifier: GPL-3.0-or-later
# duva_add_test(NAME SOURCES a.cpp ... LIBS lib ...)
# Every test runs offscreen, in a fixed locale and a home of its own in the
# build folder, so it behaves the same on every machine, never needs a
# display, and never reads or writes the settings of the user or of another
# test running beside it.
# Read only by a ThreadSanitizer build (scripts/test.sh --sanitize=thread).
set(DUVA_TSAN_OPTIONS
    "TSAN_OPTIONS=second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/worker/tsan.supp")

function(duva_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  file(MAKE_DIRECTORY "${home}")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "HOME=${home};QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false;${DUVA_TSAN_OPTIONS}")
endfunction()
