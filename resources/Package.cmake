# The Debian package velidor_<version>_amd64.deb, made by "cpack" in the build folder from the install
# rules of every folder. dpkg-shlibdeps finds the libraries the programs link to; the media engine is
# loaded at run time, so it and the plug-ins it needs for pictures and sound are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velidor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velidor developers")
set(CPACK_PACKAGE_CONTACT "Velidor developers <developers@velidor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dash camera player with speed, G-sensor curve and map track")
# Lines of the long description: at most 80 characters each.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Velidor (norvik) plays the MOV recordings of a vehicle dash camera from its\n"
  "memory card, cut into drives, and shows in step with the picture the speed,\n"
  "the GPS fix, the G-sensor curve and the track on a map. norvik-tool prints\n"
  "the same telemetry as JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libvlc5 (>= 3.0), vlc-plugin-base, vlc-plugin-video-output")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
