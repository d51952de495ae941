# SPDX-License-Identifier: GPL-3.0-or-later

# Installation in the standard places and the Debian package (cpack -G DEB in the build folder).
#
# The pictures, the node font, the menus, the dialogs and the help document are compiled into the
# executable as Qt resources, so the program reads no data directory and runs the same from the
# build folder and from wherever it is installed. What is installed beside it is what the desktop
# reads: the menu entry, the icons, the AppStream metainfo and the manual page, plus the font's
# licence, which must travel with the font, and the copyright file and changelog Debian asks of
# every package.
include(GNUInstallDirs)
# Installing and packaging take what is built and build nothing, not even all the tests and
# benchmarks first: the package needs the program alone, and its test would otherwise rebuild
# the whole tree (or fail on a test that does not compile).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The name of the desktop entry, the metainfo and the icon; the desktop finds the three by it, and
# the program gives it to the desktop so that its windows are matched to the entry.
set(QUELVO_ID io.github.quelvo.Quelvo)
set(QUELVO_DESKTOP ${PROJECT_SOURCE_DIR}/resources/desktop)
target_compile_definitions(quelvo PRIVATE QUELVO_ID_DESKTOP="${QUELVO_ID}")

# Qt's project setup gives installed programs a run path beside and below themselves, for
# libraries of their own; this one links only the system's, so it installs with none.
set_target_properties(quelvo PROPERTIES INSTALL_RPATH "")
install(TARGETS quelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUELVO_DESKTOP}/${QUELVO_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUELVO_DESKTOP}/${QUELVO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(lado 48 128 256)
  install(FILES ${QUELVO_DESKTOP}/quelvo-${lado}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
          RENAME ${QUELVO_ID}.png)
endforeach()
install(FILES ${QUELVO_DESKTOP}/quelvo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUELVO_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelvo)

# Who builds the package names its maintainer; the same name signs the package's changelog. Left
# unset, both carry an address on localhost, which lintian reports as bogus-mail-host and
# bogus-mail-host-in-debian-changelog (and the installation test lets pass, for that reason alone).
set(QUELVO_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
if(QUELVO_MAINTAINER)
  set(QUELVO_MANTENEDOR_DO_PACOTE "${QUELVO_MAINTAINER}")
else()
  set(QUELVO_MANTENEDOR_DO_PACOTE "Quelvo de Árvores <quelvo@localhost>")
endif()

# The copyright file in Debian's machine-readable format: the program under the GPL, the font
# under its OFL, whose text (after its copyright lines) is taken from the font's own file.
set(QUELVO_DEBIAN ${PROJECT_SOURCE_DIR}/resources/debian)
set(QUELVO_OFL_TXT ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUELVO_OFL_TXT})
file(READ ${QUELVO_OFL_TXT} QUELVO_OFL)
string(FIND "${QUELVO_OFL}" "----" inicio)
string(SUBSTRING "${QUELVO_OFL}" ${inicio} -1 QUELVO_OFL)
string(STRIP "${QUELVO_OFL}" QUELVO_OFL)
# A field's text: each line indented by one space, an empty line written as " .".
string(REGEX REPLACE "[ \t]+\n" "\n" QUELVO_OFL "${QUELVO_OFL}")
string(REPLACE "\n" "\n " QUELVO_OFL " ${QUELVO_OFL}")
string(REPLACE "\n \n" "\n .\n" QUELVO_OFL "${QUELVO_OFL}")
string(REPLACE "\n \n" "\n .\n" QUELVO_OFL "${QUELVO_OFL}")
configure_file(${QUELVO_DEBIAN}/copyright.in debian/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelvo)
configure_file(${QUELVO_DEBIAN}/changelog.in debian/changelog @ONLY)

# Debian wants manual pages compressed with gzip -9n (no name, no time stamp: the same bytes
# on every build).
set(QUELVO_MANUAL ${PROJECT_SOURCE_DIR}/resources/man/quelvo.1)
find_program(QUELVO_GZIP gzip)
if(QUELVO_GZIP)
  set(QUELVO_MANUAL_GZ ${CMAKE_CURRENT_BINARY_DIR}/man/quelvo.1.gz)
  add_custom_command(
    OUTPUT ${QUELVO_MANUAL_GZ}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUELVO_MANUAL} ${CMAKE_CURRENT_BINARY_DIR}/man/quelvo.1
    COMMAND ${QUELVO_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/man/quelvo.1
    DEPENDS ${QUELVO_MANUAL}
    VERBATIM)
  add_custom_target(quelvo_manual ALL DEPENDS ${QUELVO_MANUAL_GZ})
  install(FILES ${QUELVO_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The changelog of a native package (its version has no Debian revision) is changelog.gz.
  set(QUELVO_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
  add_custom_command(
    OUTPUT ${QUELVO_CHANGELOG_GZ}
    COMMAND ${QUELVO_GZIP} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
    VERBATIM)
  add_custom_target(quelvo_changelog ALL DEPENDS ${QUELVO_CHANGELOG_GZ})
  install(FILES ${QUELVO_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelvo)
else()
  install(FILES ${QUELVO_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelvo)
endif()

# The package. Its dependencies on the Qt 6 libraries (Print Support among them) and on the
# animations' encoders (libgif7, libimagequant0, libwebp7, libwebpmux3) come from dpkg-shlibdeps
# reading the executable, which names the versions it was built against; the one written here is the platform plugins, which the executable loads at run
# time and so never names: without them it cannot open a window (libqt6gui6 only recommends
# them, and a machine set up without recommended packages would lack them).
set(CPACK_PACKAGE_NAME quelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUELVO_MANTENEDOR_DO_PACOTE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool that draws tree data structures")
# One line of the package's long description a line here; CPack indents them as Debian wants.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Quelvo de Árvores draws the trees of a data structures course while the"
       "student builds them: binary search trees, green-yellow (red-black) trees,"
       "linked min-heaps, Huffman prefix-code trees and B-trees of a chosen minimum"
       "degree. Its interface is in Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's Portuguese texts (the buttons of its dialogs, the file dialog) are read at run time from
# Qt's translations; without them those few texts are in English, so they are recommended, which
# apt installs unless told not to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
