# `cmake --install` into a scratch prefix must put exactly the program, its menu entry, its AppStream metadata, its
# icon (scalable and at eight sizes), its manual page and the Debian copyright and changelog there, the entry naming
# the program and the icon, and each icon a PNG of its own size.
# Run by CTest: cmake -DBUILD_DIR=... -DSCRATCH=... -P install_layout.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${SCRATCH}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE installed RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT installed)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected bin/zantoro share/applications/org.zantoro.zantoro.desktop
    share/doc/zantoro/changelog.gz share/doc/zantoro/copyright share/man/man1/zantoro.1.gz
    share/metainfo/org.zantoro.zantoro.metainfo.xml share/icons/hicolor/scalable/apps/zantoro.svg)
foreach(size ${icon_sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zantoro.png)
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(STRINGS "${SCRATCH}/share/applications/org.zantoro.zantoro.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Zantoro" "Exec=zantoro" "Icon=zantoro")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the menu entry lacks the line ${line}")
    endif()
endforeach()

foreach(size ${icon_sizes})
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    file(READ "${SCRATCH}/share/icons/hicolor/${size}x${size}/apps/zantoro.png" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size}px icon is not a ${size}x${size} PNG (${width}x${height})")
    endif()
endforeach()
file(READ "${SCRATCH}/bin/zantoro" magic LIMIT 4 HEX)
execute_process(COMMAND test -x "${SCRATCH}/bin/zantoro" RESULT_VARIABLE not_executable)
if(NOT magic STREQUAL "7f454c46" OR not_executable)
    message(FATAL_ERROR "bin/zantoro is not an executable program")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
