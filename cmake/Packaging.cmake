# The Debian package of the laboratory, made by CPack from what `cmake --install` installs:
# kalvex_<version>_amd64.deb with its files under /usr. scripts/package.sh makes it.
#
# Its Depends are the shared libraries the program links, as dpkg-shlibdeps finds them in the
# binary, and the packages the program uses without linking them: the dialog's DejaVu fonts.
# Qt's Wayland plugin is recommended, for a session without X. These are the packages that
# scripts/setup.sh lists for running the program (kalvex_packages_run); the package's test
# checks that the two agree.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kalvex pendulum developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual laboratory of rotational dynamics")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop laboratory for a classic experiment in rotational dynamics: a cross with four
movable weights turns on an axis with a two-step pulley, and a falling stack of cargo weights
spins it. Students pick the cargo, the pulley step and the distance of the weights, time the
fall and measure the moment of inertia. The lab journal keeps every run, groups repeats into
series, fits lines to the linearised plots and writes the lab report as a PDF document.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program only: no debugging symbols in the package.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kalvex pendulum developers <kalvex@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
