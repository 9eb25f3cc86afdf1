# What an installed Velmora is made of, under the install prefix, and the .deb made of it.
#
# The program finds its guide from its own folder (bin/../share/velmora/doc), so the folders
# below are fixed, not taken from GNUInstallDirs, whose choices could move one without the other.

set(velmora_id org.example.velmora.Velmora)
set(velmora_desktop ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop)
set(velmora_staged ${CMAKE_BINARY_DIR}/desktop)

find_program(GZIP_PROGRAM gzip REQUIRED)

# The metainfo file states the project's version; the manual page and the package's changelog
# are shipped compressed, without a time stamp, so that two builds give the same bytes.
configure_file(${velmora_desktop}/${velmora_id}.metainfo.xml.in
               ${velmora_staged}/${velmora_id}.metainfo.xml @ONLY)
add_custom_command(
  OUTPUT ${velmora_staged}/velmora.1.gz ${velmora_staged}/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${velmora_desktop}/velmora.1 > ${velmora_staged}/velmora.1.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${velmora_desktop}/changelog.Debian
          > ${velmora_staged}/changelog.Debian.gz
  DEPENDS ${velmora_desktop}/velmora.1 ${velmora_desktop}/changelog.Debian
  VERBATIM)
add_custom_target(velmora_desktop_files ALL
  DEPENDS ${velmora_staged}/velmora.1.gz ${velmora_staged}/changelog.Debian.gz)

install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY data/doc/ DESTINATION share/velmora/doc)
install(FILES ${velmora_desktop}/${velmora_id}.desktop DESTINATION share/applications)
install(FILES ${velmora_staged}/${velmora_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${velmora_desktop}/velmora-mime.xml DESTINATION share/mime/packages
        RENAME velmora.xml)
install(FILES ${velmora_desktop}/icons/velmora.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${velmora_desktop}/icons/${size}x${size}/velmora.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${velmora_staged}/velmora.1.gz DESTINATION share/man/man1)
install(FILES ${velmora_desktop}/copyright ${velmora_staged}/changelog.Debian.gz
        DESTINATION share/doc/velmora)

# The .deb: its runtime dependencies are the shared libraries the program links, as
# dpkg-shlibdeps finds their packages; what it only uses when present is recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "L'équipe de Velmora <velmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulation and analysis of school mechanics (in French)")
# The long description, in lines short enough for package managers' windows.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velmora is a desktop program for teaching school mechanics,
with a French user interface. A pupil sets a scale, an origin, an initial
velocity, forces, force laws and uniform fields, then watches the trajectory
computed point by point by Newton's second law. Measuring tools, energies,
time graphs, a table of values and exports for the analysis programs used in
schools follow. A recorded motion (a video or numbered pictures) can be
pointed image by image and analysed the same way.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velmora.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in French, the desktop's browser for the guide, the fonts the drawings are
# laid out with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
