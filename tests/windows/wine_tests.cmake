# The Windows build's tests, run under Wine by CTest (the cross build's emulator): every logic test on the
# offscreen platform, the key table on the windows platform on an X server, and the real program there,
# installed by its installer.
# The logic tests share the test command's Wine prefix, made fresh for each run (WINEPREFIX, see
# scripts/windows-test.sh); the screen test makes its own.

# CTest runs each Windows test program through Wine. Building the program, the zip and the installer needs no
# Wine; testing them does: on a machine without Wine the first test fails and says so, and no other runs.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_under_wine.sh)
add_test(NAME wine_installed COMMAND sh -c "command -v wine >/dev/null || {
    echo 'Wine is not installed: the Windows tests run under Wine (scripts/windows-test.sh installs it)'; exit 1; }")
set_tests_properties(wine_installed PROPERTIES FIXTURES_SETUP wine)

# Windows finds DLLs on PATH: Qt's own, and the compiler's run-time libraries. Qt finds its plugins beside
# its libraries. Also written to windows/wine-path.txt of this build, for scripts/windows-bench.sh.
set(wine_path "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(runtime_dir ${ZANTORO_MINGW_RUNTIME_DIRS})
    string(APPEND wine_path ";Z:${runtime_dir}")
endforeach()
string(REPLACE "/" "\\" wine_path "${wine_path}")
file(WRITE ${CMAKE_BINARY_DIR}/windows/wine-path.txt "${wine_path}")
# In a CTest environment list, a semicolon and a backslash of the value are escaped.
string(REPLACE "\\" "\\\\" wine_path "${wine_path}")
string(REPLACE ";" "\\;" wine_path "${wine_path}")

# The icon test compares the logo with the artwork drawn by Qt SVG, which only the build host has.
file(GLOB LOGIC_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
list(REMOVE_ITEM LOGIC_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/test_application_icon.cpp)
foreach(source ${LOGIC_TESTS})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE zantoro_test_support)
    # Wine hands a program no QT_* variable of the caller's, so the platform is named on the command line. A test
    # without an application (QTEST_APPLESS_MAIN) takes none, nor does one that picks its platform itself.
    file(STRINGS ${source} own_platform REGEX "^QTEST_APPLESS_MAIN|qputenv\\(\"QT_QPA_PLATFORM\"")
    set(platform -platform offscreen)
    if(own_platform)
        set(platform)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${platform})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "WINEPATH=${wine_path};WINEDEBUG=-all" TIMEOUT 600)
endforeach()
target_compile_definitions(test_keyboard PRIVATE ZANTORO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# The key table through real X input, on the windows platform: Windows' own key events, as Wine makes them from
# the X server's. An X server, a window manager and a Wine prefix of its own; alone, as it waits for windows.
add_executable(screen_key_presses screen_key_presses.cpp)
target_link_libraries(screen_key_presses PRIVATE zantoro_test_support)
add_test(NAME screen_key_presses
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/screen_keys_wine.sh $<TARGET_FILE:screen_key_presses>
                 ${CMAKE_CURRENT_BINARY_DIR}/screen_key_presses_prefix)
set_tests_properties(screen_key_presses PROPERTIES ENVIRONMENT "WINEPATH=${wine_path};WINEDEBUG=-all" RUN_SERIAL TRUE
                                                   TIMEOUT 600)

# The version record of the built zantoro.exe, one folder above the tests, as Windows reads it.
add_executable(test_version_record windows/test_version_record.cpp)
target_link_libraries(test_version_record PRIVATE Qt6::Test version)
target_compile_definitions(
    test_version_record PRIVATE ZANTORO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
                                ZANTORO_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                                ZANTORO_VERSION_PATCH=${PROJECT_VERSION_PATCH} ZANTORO_TITLE="${ZANTORO_TITLE}"
                                ZANTORO_PUBLISHER="${ZANTORO_PUBLISHER}" ZANTORO_DESCRIPTION="${PROJECT_DESCRIPTION}")
add_dependencies(test_version_record zantoro)
add_test(NAME test_version_record COMMAND test_version_record)
set_tests_properties(test_version_record PROPERTIES ENVIRONMENT "WINEPATH=${wine_path};WINEDEBUG=-all")


# The installed program on the windows platform, beside the host build at the same steps, with an X server and
# a Wine prefix of its own. It runs alone: it waits for windows, which other tests' load would slow.
add_test(NAME screen_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/screen_wine.sh
                 ${CMAKE_BINARY_DIR}/zantoro-${PROJECT_VERSION}-setup.exe
                 ${CMAKE_BINARY_DIR}/zantoro-${PROJECT_VERSION}-win64.zip ${ZANTORO_HOST_BUILD_DIR}/zantoro
                 ${ZANTORO_HOST_BUILD_DIR}/zantoro_compare_screens ${ZANTORO_HOST_BUILD_DIR}/zantoro_check_captions
                 ${CMAKE_CURRENT_BINARY_DIR}/screen_wine)
set_tests_properties(screen_wine PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)

# The installer clicked through to its last page, whose "Run Zantoro" starts the installed program.
add_test(NAME installer_run_wine COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer_run_wine.sh
                                         ${CMAKE_BINARY_DIR}/zantoro-${PROJECT_VERSION}-setup.exe
                                         ${CMAKE_CURRENT_BINARY_DIR}/installer_run_wine)
set_tests_properties(installer_run_wine PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)

# Two monitors, as Wine sees them through Xinerama: F11 on the console sends the display to the right one and
# the console keeps the keyboard; Esc on the display brings it back.
add_test(NAME monitors_wine COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/monitors_wine.sh
                                    ${CMAKE_BINARY_DIR}/zantoro-${PROJECT_VERSION}-win64.zip
                                    ${CMAKE_CURRENT_BINARY_DIR}/monitors_wine)
set_tests_properties(monitors_wine PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)

# Every test but the first needs Wine.
get_property(windows_tests DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM windows_tests wine_installed)
set_tests_properties(${windows_tests} PROPERTIES FIXTURES_REQUIRED wine)
