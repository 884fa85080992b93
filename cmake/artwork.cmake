# Pictures drawn from the scalable artwork (assets/zantoro.svg) at build time, on the build host: the splash's
# logo at the size it is shown (and twice that for high DPI), and the icon theme's sizes. The program itself
# never loads Qt SVG; only the host tool that draws these does.
if(CMAKE_CROSSCOMPILING)
    # A cross build cannot run what it builds: it takes its tools from a build of these sources for the host.
    set(ZANTORO_HOST_BUILD_DIR "" CACHE PATH "A build of these sources for the build host, whose tools this uses")
    set(render_icon ${ZANTORO_HOST_BUILD_DIR}/zantoro_render_icon)
    if(NOT EXISTS "${render_icon}")
        message(FATAL_ERROR "A cross build needs -DZANTORO_HOST_BUILD_DIR=<a host build with zantoro_render_icon>")
    endif()
else()
    add_executable(zantoro_render_icon tools/render_icon.cpp)
    target_link_libraries(zantoro_render_icon PRIVATE Qt6::Svg Qt6::Gui)
    set(render_icon zantoro_render_icon)
endif()
set(ZANTORO_ARTWORK ${CMAKE_SOURCE_DIR}/assets/zantoro.svg)
set(ZANTORO_ARTWORK_DIR ${CMAKE_BINARY_DIR}/artwork)

# zantoro_draw_artwork(OUTPUTS SIZE...): draws the artwork at each size ("48" or "121x159") into
# ${ZANTORO_ARTWORK_DIR}/zantoro-SIZE.png and names those files in OUTPUTS.
function(zantoro_draw_artwork outputs)
    set(files)
    foreach(size ${ARGN})
        list(APPEND files ${ZANTORO_ARTWORK_DIR}/zantoro-${size}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTORO_ARTWORK_DIR}
        COMMAND ${render_icon} ${ZANTORO_ARTWORK} ${ZANTORO_ARTWORK_DIR} ${ARGN}
        DEPENDS ${render_icon} ${ZANTORO_ARTWORK}
        COMMENT "Drawing the artwork at ${ARGN} pixels")
    set(${outputs} ${files} PARENT_SCOPE)
endfunction()

# The splash's logo: 1815 x 2385 twips are 121 x 159 pixels. Qt picks the @2x file on a screen of twice the
# density, as it does for any image resource.
zantoro_draw_artwork(splash_logo 121x159 242x318)
list(GET splash_logo 0 logo_1x)
list(GET splash_logo 1 logo_2x)
set_source_files_properties(${logo_1x} PROPERTIES QT_RESOURCE_ALIAS logo.png)
set_source_files_properties(${logo_2x} PROPERTIES QT_RESOURCE_ALIAS logo@2x.png)
qt_add_resources(zantoro_core splash_logo PREFIX /assets FILES ${splash_logo})
