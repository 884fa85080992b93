# What `cmake --install` puts on the machine: the program, its menu entry, its AppStream metadata, its icon as a
# scalable image and at eight pixel sizes, its manual page, and the Debian copyright and changelog files.
# Nothing else: the library, the tests and the benchmarks stay in the build tree.
include(GNUInstallDirs)
# Installing (and so packaging) builds only what it installs, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The AppStream id names only the project; the menu entry and the metadata file carry it as their file names.
set(ZANTORO_APP_ID org.zantoro.zantoro)
# No address has been set up for the project yet: `.invalid` can never deliver mail to a stranger. Set the real
# one here (or with -DZANTORO_MAINTAINER=...) once there is one; the package and its changelog both use it.
set(ZANTORO_MAINTAINER "The Zantoro developers <maintainers@zantoro.invalid>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

# The theme's pixel sizes. 16 and 32 are the hand-tuned 16-colour images the windows use; the others are
# rendered from the scalable artwork at build time, so they always match it.
set(ZANTORO_DRAWN_ICON_SIZES 16 32)
set(ZANTORO_RENDERED_ICON_SIZES 22 24 48 64 128 256)

zantoro_draw_artwork(rendered_icons ${ZANTORO_RENDERED_ICON_SIZES})

# Debian wants the manual page and the changelog compressed at the highest level, without a time stamp.
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed_docs)
foreach(doc ${CMAKE_SOURCE_DIR}/packaging/zantoro.1 ${CMAKE_BINARY_DIR}/packaging/changelog)
    get_filename_component(name ${doc} NAME)
    set(compressed ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${compressed} COMMAND gzip -9 -n -c ${doc} > ${compressed} DEPENDS ${doc} VERBATIM)
    list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(zantoro_package_files ALL DEPENDS ${rendered_icons} ${compressed_docs})

install(TARGETS zantoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${ZANTORO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ZANTORO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES assets/zantoro.svg DESTINATION ${icon_theme}/scalable/apps)
foreach(size ${ZANTORO_DRAWN_ICON_SIZES})
    install(FILES assets/icon-${size}.png DESTINATION ${icon_theme}/${size}x${size}/apps RENAME zantoro.png)
endforeach()
foreach(size ${ZANTORO_RENDERED_ICON_SIZES})
    install(FILES ${ZANTORO_ARTWORK_DIR}/zantoro-${size}.png DESTINATION ${icon_theme}/${size}x${size}/apps
            RENAME zantoro.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/zantoro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(package_docs ${CMAKE_INSTALL_DATADIR}/doc/zantoro)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${package_docs})

# `cpack` (see scripts/package.sh): a .deb that depends only on Debian 12's own Qt 6 and fonts packages.
# libqt6gui6 also carries the X11 platform plugin and the JPEG reader the emblem needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zantoro)
set(CPACK_PACKAGE_VENDOR "The Zantoro developers")
set(CPACK_PACKAGE_CONTACT "${ZANTORO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description (the summary above is its first line): paragraphs separated by a line holding a lone
# full stop, as Debian writes them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zantoro keeps the score of a karate kumite bout under the WKF 2019 rules.
One operator works the bout on a console window beside the competition
area: the clock, Yuko, Waza-ari and Ippon for Aka and Ao, senshu,
warnings and penalties, the decision and the review request. The audience
follows it on a large display window on a second screen or a projector.
.
The windows are in Spanish, with the Japanese terms of the rules. Function
keys work the point, cancel, senshu and start buttons. The program keeps
no files and uses no network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zantoro_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), fonts-liberation, libc6 (>= 2.34), libstdc++6 (>= 12)")
include(CPack)
