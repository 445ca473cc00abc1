# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build (DUVA_BUILD_WEB, configured with emcmake): GSL as
# scripts/setup-web.sh builds it from Debian's source package, in
# DUVA_WEB_GSL (its prefix), and C++ exceptions caught as on the desktop.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "DUVA_BUILD_WEB needs emscripten: configure with emcmake")
endif()
if(DUVA_BUILD_GUI OR DUVA_BUILD_TESTS OR DUVA_BUILD_BENCH)
  message(FATAL_ERROR "DUVA_BUILD_WEB builds without the window, the tests and the benchmarks")
endif()
set(DUVA_WEB_GSL "" CACHE PATH "GSL built for WebAssembly (scripts/setup-web.sh prints it)")
if(NOT EXISTS "${DUVA_WEB_GSL}/lib/libgsl.a")
  message(FATAL_ERROR "DUVA_WEB_GSL: no lib/libgsl.a in '${DUVA_WEB_GSL}' (run scripts/setup-web.sh)")
endif()
add_library(GSL::gsl STATIC IMPORTED)
set_target_properties(GSL::gsl PROPERTIES
  IMPORTED_LOCATION "${DUVA_WEB_GSL}/lib/libgsl.a"
  INTERFACE_INCLUDE_DIRECTORIES "${DUVA_WEB_GSL}/include")
# The model and the tools report refused input by throwing: WebAssembly's
# own exceptions (the browsers' since 2021), not emscripten's emulation,
# which routes every call that may throw through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
