# SPDX-License-Identifier: GPL-3.0-or-later
# ccache caches a file compiled with a precompiled header only when it may
# take the header's macros and __DATE__/__TIME__ as they are (sloppiness
# pch_defines,time_macros; no source here uses the time macros). A target
# with a precompiled header gets that setting in its compiler launcher when
# the launcher is ccache; the other targets keep ccache's strict default.
function(duva_cache_with_precompiled_header target)
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(launcher AND launcher MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${launcher}")
  endif()
endfunction()
