# The picture shaders are written once in Vulkan-style GLSL and baked into Qt's
# shader packages; the video widget compiles their desktop or ES GLSL variant.
qt6_add_shaders(${AREA_TARGET} player_vlc_shaders
  PREFIX /shaders
  BASE ${CMAKE_SOURCE_DIR}/resources/shaders
  GLSL "150,330,300es"
  FILES
    ${CMAKE_SOURCE_DIR}/resources/shaders/yuv.vert
    ${CMAKE_SOURCE_DIR}/resources/shaders/yuv_i420.frag
    ${CMAKE_SOURCE_DIR}/resources/shaders/yuv.frag)
# Without OpenGL the video widget unmarks itself from OpenGL composition
# (QWidgetPrivate); only this area needs the private headers.
target_link_libraries(${AREA_TARGET} PRIVATE Qt6::WidgetsPrivate)
# Painting without OpenGL on X11, pictures are put onto the window from
# memory shared with the X server (MIT-SHM), through Qt's own connection.
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
find_library(LUMIVEX_XCB_SHM_LIBRARY xcb-shm REQUIRED)
target_link_libraries(${AREA_TARGET} PRIVATE ${LUMIVEX_XCB_LIBRARY} ${LUMIVEX_XCB_SHM_LIBRARY})
