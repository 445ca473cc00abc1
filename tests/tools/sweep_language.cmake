# SPDX-License-Identifier: GPL-3.0-or-later
# duvadovudiva-sweep --help follows the locale (Japanese when it names
# Japanese, English otherwise, the Japanese locale installed or not), and
# --language overrides it. Every output is compared with the two references.
cmake_minimum_required(VERSION 3.25)
function(help_of out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL
                          --unset=LC_MESSAGES --unset=LANG ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${ARGN}: exit '${result}', error '${err}'")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

help_of(english ${PROGRAM} --help)
help_of(japanese LANG=ja_JP.UTF-8 ${PROGRAM} --help)
if(NOT english MATCHES "^Usage: duvadovudiva-sweep")
  message(FATAL_ERROR "no locale: '${english}'")
endif()
if(NOT japanese MATCHES "^使い方: duvadovudiva-sweep" OR NOT japanese MATCHES "終了コード")
  message(FATAL_ERROR "LANG=ja_JP.UTF-8: '${japanese}'")
endif()

foreach(case
    "en|LANG=C"
    "en|LANG=de_DE.UTF-8"
    "en|LC_ALL=C.UTF-8;LANG=ja_JP.UTF-8"
    "ja|LC_ALL=ja_JP.UTF-8"
    "ja|LC_MESSAGES=ja_JP.UTF-8;LANG=C"
    "ja|LANGUAGE=ja;LANG=C"
    "ja|LANG=ja_JP"
    "ja|LANG=C;--language;ja"
    "ja|LANG=C;--language=ja"
    "en|LANG=ja_JP.UTF-8;--language;en"
    "en|LANG=ja_JP.UTF-8;--help;--language=en")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields expected)
  set(env)
  set(args)
  foreach(p ${fields})
    if(p MATCHES "^[A-Z_]+=")
      list(APPEND env ${p})
    else()
      list(APPEND args ${p})
    endif()
  endforeach()
  if(NOT "--help" IN_LIST args)
    list(APPEND args --help)
  endif()
  help_of(out ${env} ${PROGRAM} ${args})
  if(expected STREQUAL "ja" AND NOT out STREQUAL japanese)
    message(FATAL_ERROR "${case}: not the Japanese help: '${out}'")
  elseif(expected STREQUAL "en" AND NOT out STREQUAL english)
    message(FATAL_ERROR "${case}: not the English help: '${out}'")
  endif()
endforeach()

# A language that is not one: a usage error in the locale's language.
foreach(case "LANG=C|--language=fr|^duvadovudiva-sweep: --language takes ja or en: fr\n"
             "LANG=ja_JP.UTF-8|--language|^duvadovudiva-sweep: --language の値がありません")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 env)
  list(GET fields 1 arg)
  list(GET fields 2 pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL
                          --unset=LC_MESSAGES ${env} ${PROGRAM} ${arg}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${case}: exit '${result}', output '${out}', error '${err}'")
  endif()
endforeach()
