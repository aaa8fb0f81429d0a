# The Debian package: cpack -G DEB in a build folder, or scripts/package.
# Everything cmake --install puts under the prefix goes into it, the prefix
# being /usr. Its dependencies are read from the executables by
# dpkg-shlibdeps, so they name exactly the libraries the build linked.

set(CPACK_PACKAGE_NAME lt4402)
set(CPACK_PACKAGE_CONTACT "LT-4402 Programming Software developers <maintainers@lt4402.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for the LT-4402 hand-held radio")
# The summary is the first line of the package's description, this its body.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Reads the channels and settings of the LT-4402 dual-band FM hand-held radio
over USB, edits its 240 memory channels, both VFO sides and the radio-wide
options in a window, keeps them in codeplug files (.kvf) and writes them back
to the radio. Its command-line tool lt4402-cli reads, writes, verifies and
converts codeplugs in scripts, for cloning many radios; the radio emulator
lt4402-emu stands in for a radio to try the program without one.
.
The package lets the user logged in at the seat open the radio without root
(a udev rule) and makes a file manager open codeplug files with the program.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# postinst and postrm are one script that tells the two apart.
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb/maintainer-script ${CMAKE_CURRENT_BINARY_DIR}/deb/postinst COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb/maintainer-script ${CMAKE_CURRENT_BINARY_DIR}/deb/postrm COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/deb/postinst ${CMAKE_CURRENT_BINARY_DIR}/deb/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian's place for the licences of a package.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/deb/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
