# What `cmake --install` puts on the machine: the program, its menu entry and its icon at 16 and 32 pixels.
# Nothing else: the library, the tests and the benchmarks stay in the build tree.
include(GNUInstallDirs)
# Installing (and so packaging) builds only what it installs, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS zantoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zantoro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zantoro.png)
endforeach()

# `cpack` (see scripts/package.sh): a .deb that depends only on Debian 12's own Qt 6 and fonts packages.
# libqt6gui6 also carries the X11 platform plugin and the JPEG reader the emblem needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zantoro)
set(CPACK_PACKAGE_VENDOR "Zantoro")
set(CPACK_PACKAGE_CONTACT "Zantoro developers <zantoro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zantoro_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), fonts-liberation, libc6 (>= 2.34), libstdc++6 (>= 12)")
include(CPack)
