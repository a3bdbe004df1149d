# The Debian package of the installed tree: cpack -G DEB in the build folder
# gives ortelan-zureva_<version>_<arch>.deb, installable with
# "apt install ./ortelan-zureva_..._amd64.deb" on Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortelan-zureva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "design of rectangular reinforced-concrete columns by NBR 6118")
# The long description under the summary, one line of the control file per
# item.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Designs and details reinforced-concrete columns of rectangular section"
  "under an axial force and a bending moment about one axis, with symmetric"
  "bars over the whole perimeter, by the Brazilian standard NBR 6118: the"
  "steel by the solicitation-zones method, the bars and stirrups, the"
  "detailing rules, the drawn section and the lightest admissible"
  "arrangement. The program speaks Brazilian Portuguese."
  "."
  "The package holds the desktop program ortelan-zureva and the batch tool"
  "zureva-batch.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe do Ortelan Zureva <equipe@ortelan-zureva.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the programs link, found by dpkg-shlibdeps, and what
# no library links: Qt's Portuguese translation the program loads, the
# platform plugins that open its window, and the fonts of the window
# (Liberation Sans) and of the sketch (DejaVu Sans).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
include(CPack)
