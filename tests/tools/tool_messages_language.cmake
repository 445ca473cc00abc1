# SPDX-License-Identifier: GPL-3.0-or-later
# The batch tools' messages in the locale's language, the model's among
# them: duvadovudiva-fit --help in English and Japanese, and a refusal of the
# run checks, a cell the measured table cannot read and a file the reader
# cannot open, each printed by the tool, in English and in the Japanese the
# tools always printed.
cmake_minimum_required(VERSION 3.25)
function(run out_var err_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL
                          --unset=LC_MESSAGES --unset=LANG ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

run(out err LANG=C ${FIT} --help)
if(NOT out MATCHES "^Usage: duvadovudiva-fit" OR NOT out MATCHES "Exit status" OR NOT err STREQUAL "")
  message(FATAL_ERROR "LANG=C fit --help: '${out}' '${err}'")
endif()
run(out err LANG=ja_JP.UTF-8 ${FIT} --help)
if(NOT out MATCHES "^使い方: duvadovudiva-fit" OR NOT out MATCHES "終了コード" OR NOT err STREQUAL "")
  message(FATAL_ERROR "LANG=ja_JP.UTF-8 fit --help: '${out}' '${err}'")
endif()
run(out err LANG=ja_JP.UTF-8 ${FIT} --language en --help)
if(NOT out MATCHES "^Usage: duvadovudiva-fit")
  message(FATAL_ERROR "fit --language en --help: '${out}'")
endif()

set(table ${WORK}/bad_cell.csv)
file(WRITE ${table} "T,n\n10,abc\n")
foreach(case
    "LANG=C|${SWEEP}|--start;0|duvadovudiva-sweep: --start: Cannot measure at 0 K\n"
    "LANG=ja_JP.UTF-8|${SWEEP}|--start;0|duvadovudiva-sweep: --start: 0Kは測定できません\n"
    "LANG=C|${FIT}|--fit;donor-density;${table}|duvadovudiva-fit: '${table}': Row 2, column 2: \"abc\" is not a number\n"
    "LANG=ja_JP.UTF-8|${FIT}|--fit;donor-density;${table}|duvadovudiva-fit: '${table}': 2 行目の 2 列目「abc」は数値ではありません\n"
    "LANG=ja_JP.UTF-8|${FIT}|--language;en;--fit;donor-density;${table}|duvadovudiva-fit: '${table}': Row 2, column 2: \"abc\" is not a number\n"
    "LANG=C|${FIT}|--fit;donor-density;${WORK}|duvadovudiva-fit: '${WORK}': A folder cannot be opened\n"
    "LANG=ja_JP.UTF-8|${FIT}|--fit;donor-density;${WORK}|duvadovudiva-fit: '${WORK}': フォルダは開けません\n")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 env)
  list(GET fields 1 program)
  list(GET fields -1 expected)
  list(REMOVE_AT fields 0 1 -1)
  run(out err ${env} ${program} ${fields})
  if(NOT err STREQUAL expected)
    message(FATAL_ERROR "${case}:\n got '${err}'")
  endif()
endforeach()
