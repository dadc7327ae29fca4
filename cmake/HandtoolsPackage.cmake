# SPDX-License-Identifier: MIT
# The Debian package (make package): the suite as `cmake --install` lays it under /usr, without
# the uninstall manifest (dpkg keeps its own list), its library dependencies found by
# dpkg-shlibdeps. No maintainer scripts: dpkg's triggers refresh the menus, icons and man index.

# The copyright file and the changelog, where Debian wants them; gzip -n keeps the build
# reproducible.
set(handtools_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${handtools_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/cmake/debian/changelog > ${handtools_changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/debian/changelog VERBATIM)
add_custom_target(handtools_changelog ALL DEPENDS ${handtools_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${handtools_changelog}
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME handtools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Handtools developers")
set(CPACK_PACKAGE_CONTACT "The Handtools developers <handtools@handtools.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop tools for writing web pages by hand")
# Wrapped by hand: the extended description is shown as it stands, in lines of at most 80.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Six small programs for people who write HTML and CSS by hand: a launcher bar"
    "(the command handtools), a colour code picker (tintwell), an HTML entity chart"
    "(glyphory), a searchable snippet library (snipdeck), a whitespace compactor for"
    "HTML and CSS that also runs from the command line (slimtag), and a CSS rule"
    "builder (stylarc).")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://handtools.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A plug-in, which no library dependency names: the picture window opens WebP through it (SVG
# comes with libqt6svg6, which the icons already need).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
# What a feature needs that no library names: tintwell's "Pick from screen" in a Wayland
# session asks the desktop portal for the colour.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-desktop-portal")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};handtools;handtools;/")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
