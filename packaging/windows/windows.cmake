# The Windows program: a GUI-subsystem zantoro.exe with its icon, version resource and manifest, and what
# `cmake --install` puts in its folder: the program, the Qt and MinGW run-time libraries and the Qt plugins it
# loads, nothing else. scripts/windows.sh zips that folder and builds the installer from it.
set(ZANTORO_PUBLISHER "The Zantoro developers")
set(ZANTORO_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The icon: the hand-drawn 16 and 32 pixel images the windows use, and the artwork drawn at the other sizes
# Windows asks for (list views, the Start menu, large desktop icons).
zantoro_draw_artwork(windows_icon_sizes 20 24 40 48 64 128 256)
set(ZANTORO_ICO ${ZANTORO_ARTWORK_DIR}/zantoro.ico)
add_custom_command(
    OUTPUT ${ZANTORO_ICO}
    COMMAND ${render_icon} --ico ${ZANTORO_ICO} ${CMAKE_SOURCE_DIR}/assets/icon-16.png
            ${CMAKE_SOURCE_DIR}/assets/icon-32.png ${windows_icon_sizes}
    DEPENDS ${render_icon} ${windows_icon_sizes} ${CMAKE_SOURCE_DIR}/assets/icon-16.png
            ${CMAKE_SOURCE_DIR}/assets/icon-32.png
    COMMENT "Packing the Windows icon")

# The version record writes the project version in the program's own form: the minor version in two
# digits and the revision in four in its texts ("1.00.0003"), and major, minor, 0, revision as its numbers
# (1.0.0.3), which the manifest's identity carries too.
function(zantoro_zero_padded out number width)
    string(REPEAT 0 ${width} zeros)
    string(LENGTH "${number}" digits)
    math(EXPR padding "${width} - ${digits}")
    if(padding LESS 0)
        message(FATAL_ERROR "${number} has more than ${width} digits")
    endif()
    string(SUBSTRING "${zeros}" 0 ${padding} zeros)
    set(${out} "${zeros}${number}" PARENT_SCOPE)
endfunction()
zantoro_zero_padded(minor ${PROJECT_VERSION_MINOR} 2)
zantoro_zero_padded(revision ${PROJECT_VERSION_PATCH} 4)
set(ZANTORO_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}.${revision}")
set(ZANTORO_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.${PROJECT_VERSION_PATCH}")
string(REPLACE "." "," ZANTORO_FILE_VERSION_NUMBERS ${ZANTORO_FILE_VERSION})

configure_file(${ZANTORO_WINDOWS_DIR}/zantoro.manifest.in ${CMAKE_BINARY_DIR}/windows/zantoro.manifest @ONLY)
configure_file(${ZANTORO_WINDOWS_DIR}/zantoro.rc.in ${CMAKE_BINARY_DIR}/windows/zantoro.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/windows/zantoro.rc PROPERTIES
    OBJECT_DEPENDS "${ZANTORO_ICO};${CMAKE_BINARY_DIR}/windows/zantoro.manifest")
target_sources(zantoro PRIVATE ${CMAKE_BINARY_DIR}/windows/zantoro.rc)
# A window program: no console window opens beside it.
set_target_properties(zantoro PROPERTIES WIN32_EXECUTABLE ON)

# The program's folder: zantoro.exe and beside it exactly what it loads. Qt finds its plugins in the
# program's folder (platforms/, styles/, imageformats/), as in any self-contained Qt program.
install(TARGETS zantoro RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
# The compiler's run-time libraries: C++, the GCC support library and POSIX threads.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE runtime_path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
    get_filename_component(runtime_dir ${runtime_path} DIRECTORY)
    list(APPEND ZANTORO_MINGW_RUNTIME_DIRS ${runtime_dir})
endforeach()
list(REMOVE_DUPLICATES ZANTORO_MINGW_RUNTIME_DIRS)

# The installer's script, with the version and the publisher of this build.
configure_file(${ZANTORO_WINDOWS_DIR}/installer.nsi.in ${CMAKE_BINARY_DIR}/windows/installer.nsi @ONLY)
