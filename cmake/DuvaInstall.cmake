# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place, and the Debian package CPack makes of
# it (cpack -G DEB; scripts/package.sh runs it).
include(GNUInstallDirs)

set(DUVA_APP_ID io.github.duvadovudiva.Duvadovudiva)

# A text file of data/, filled in from the project's variables and
# compressed as Debian keeps manual pages and changelogs. `name` may start
# with a folder ("ja/duvadovudiva.1"); the installed file keeps only the last
# part.
function(duva_install_gzipped source name destination)
  configure_file(${source} ${PROJECT_BINARY_DIR}/install/${name} @ONLY)
  set(gz ${PROJECT_BINARY_DIR}/install/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -n -9 -c ${PROJECT_BINARY_DIR}/install/${name} > ${gz}
    DEPENDS ${PROJECT_BINARY_DIR}/install/${name})
  string(MAKE_C_IDENTIFIER ${name} id)
  add_custom_target(duva_gzip_${id} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${destination})
endfunction()

# The manual pages: English in man1, Japanese in ja/man1, where man finds
# them for a Japanese locale.
function(duva_install_manual page)
  duva_install_gzipped(${PROJECT_SOURCE_DIR}/data/man/${page}.1.in ${page}.1
                       ${CMAKE_INSTALL_MANDIR}/man1)
  duva_install_gzipped(${PROJECT_SOURCE_DIR}/data/man/ja/${page}.1.in ja/${page}.1
                       ${CMAKE_INSTALL_MANDIR}/ja/man1)
endfunction()

install(TARGETS duvadovudiva-sweep duvadovudiva-fit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
duva_install_manual(duvadovudiva-sweep)
duva_install_manual(duvadovudiva-fit)

if(TARGET duvadovudiva)
  install(TARGETS duvadovudiva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  duva_install_manual(duvadovudiva)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${DUVA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/data/${DUVA_APP_ID}.metainfo.xml
                 ${PROJECT_BINARY_DIR}/${DUVA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${DUVA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# The example measurements, with their sources.
install(FILES ${PROJECT_SOURCE_DIR}/data/examples/README.md
              ${PROJECT_SOURCE_DIR}/data/examples/nGe-teaching-board-27-125C.tsv
              ${PROJECT_SOURCE_DIR}/data/examples/pGe-van-der-Pauw-100-347K.csv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/duvadovudiva/examples)

# Debian wants the copyright and changelog of every package in its doc folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/duvadovudiva)
duva_install_gzipped(${PROJECT_SOURCE_DIR}/data/debian/changelog.in changelog
                     ${CMAKE_INSTALL_DATADIR}/doc/duvadovudiva)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duvadovudiva)
set(CPACK_PACKAGE_VENDOR "duvadovudiva")
set(CPACK_PACKAGE_CONTACT "duvadovudiva developers <duvadovudiva@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching tool for the Fermi level and carrier densities of semiconductors")
set(CPACK_PACKAGE_DESCRIPTION
    "Choose a material (Si, Ge, GaAs or your own values) and a donor and acceptor
doping; the program sweeps the temperature, finds the Fermi level at each step
from charge neutrality and shows the band gap, the Fermi level and the carrier
densities as curves against 1000/T and as a table. Every text of the window is
Japanese. duvadovudiva-sweep runs the same sweeps from scripts and writes text,
csv or tsv; duvadovudiva-fit fits the doping to measured carrier densities
or Hall coefficients.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the screen plugins,
# a Japanese font, and the Japanese texts of the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-mincho, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
