# Every tile builds a player with its video surface (an OpenGL widget): runs on
# the X server the test script provides (Xvfb), not on the offscreen platform.
# The test asks the server itself (libxcb) where the window is and how the
# windows are stacked, and clicks through its XTEST extension.
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
find_library(LUMIVEX_XCB_XTEST_LIBRARY xcb-xtest REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE lumivex_ui_shell ${LUMIVEX_XCB_LIBRARY} ${LUMIVEX_XCB_XTEST_LIBRARY})
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# Once more under window managers, which place, frame, stack and map the
# windows; icewm keeps a task bar, so its work area is smaller than the screen.
lumivex_window_manager_tests(${TEST_TARGET} openbox icewm)
