# The Debian package, built with `cpack -G DEB` in the build directory. Depends is worked out by
# dpkg-shlibdeps from the libraries the binary links; the fonts the window is laid out for are
# recommended, since the program still runs with any other font.

# Debian keeps a package's changelog compressed, without a time stamp in the gzip header.
set(kelmora_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${kelmora_changelog}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/changelog ${kelmora_changelog}
    COMMAND gzip -9nf ${kelmora_changelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(kelmora_changelog ALL DEPENDS ${kelmora_changelog}.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${kelmora_changelog}.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
    "propane/LPG. It is a small German-language GTK 2 desktop program.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)

include(CPack)
