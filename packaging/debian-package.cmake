# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built with `cpack -G DEB` in the build directory. Depends is worked out by
# dpkg-shlibdeps from the libraries the binary links; the fonts the window is laid out for are
# recommended, since the program still runs with any other font. What only a Debian package
# holds (its copyright file and changelog, the manual pages compressed) is added by
# debian-files.cmake to what `cmake --install` installs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelmora developers")
set(CPACK_PACKAGE_CONTACT "Kelmora maintainers <maintainers@users.noreply.c-seed-186e9e31.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/kelmora/kelmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flue-gas loss and efficiency calculator for heating systems")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kelmora computes the flue-gas loss (Abgasverlust) by the Siegert formula and\n"
    "the efficiency (Wirkungsgrad) of oil- and gas-fired heating installations\n"
    "from one measured value (O2, CO2 or CO), the flue-gas temperature and the\n"
    "supply-air temperature, for heating oil EL, natural gas, town gas and\n"
    "propane/LPG. It is a small German-language GTK 3 desktop program.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_KELMORA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# The package has Debian's layout under /usr whatever the layout of the build around it (Gentoo's
# absolute docdir /usr/share/doc/kelmora-1.6, say): everything is installed into the staging
# directory (DESTDIR, so that an absolute directory lands there too, never on this machine), and
# debian-files.cmake moves each kind of file from where the build's install rules put it, under
# /usr or absolute, to where Debian keeps it. Most particular first: the documentation and the
# manual pages may lie in the data directory.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_KELMORA_INSTALLED_DIRS
    ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DATADIR} ${CMAKE_INSTALL_BINDIR})
set(CPACK_KELMORA_DEBIAN_DIRS share/doc/${CPACK_PACKAGE_NAME} share/man share bin)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)

include(CPack)
