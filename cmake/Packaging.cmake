# The Debian package: the three programs, the desktop entry and the icon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/brontalqor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/brontalqor.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brontalqor)
set(CPACK_PACKAGE_VENDOR "BrontalQor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Auction listings for the Marlio and Kufrix marketplaces")
set(CPACK_PACKAGE_DESCRIPTION
    "Prepares auction listings offline, checks them, estimates the fees and uploads them to the Marlio "
    "marketplace; with brontalqor-cli for scripts and marlio-sim, a substitute marketplace service.")
set(CPACK_PACKAGE_CONTACT "BrontalQor <brontalqor@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
