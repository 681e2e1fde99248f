# The shell's real windows with a real player, on the X server the test
# script provides (Xvfb); the test asks the server itself through libxcb and
# moves the pointer through its XTEST extension. It runs once more under each
# window manager named here (one with a panel among them).
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
find_library(LUMIVEX_XCB_XTEST_LIBRARY xcb-xtest REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE lumivex_ui_shell ${LUMIVEX_XCB_LIBRARY} ${LUMIVEX_XCB_XTEST_LIBRARY})
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
lumivex_window_manager_tests(${TEST_TARGET} openbox icewm)
