# Offscreen with two screens (the second one to the right of the first), so a
# window can be left on a screen other than the primary one; once more on the
# X server the test script provides, bare and under a window manager, which
# maximizes, frames and places the window itself.
set(_two_screens ${CMAKE_SOURCE_DIR}/tests/player/ui/windows/two-screens.json)
# The window-manager variants take this limit: each of their rows starts the
# program twice, and a row that fails waits twice its longest wait.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen:configfile=${_two_screens};MESA_SHADER_CACHE_DISABLE=true")
add_test(NAME ${TEST_TARGET}_bare COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-launch $<TARGET_FILE:${TEST_TARGET}>)
# On X the videos draw through OpenGL as on a desktop with a graphics card
# (Xvfb's renderer would otherwise have them paint without it). The child
# programs of the window-manager test run both ways: where the pictures are
# painted, the first player put in the shown window makes Qt build the
# window's native window anew during the start, which must keep the maximized
# state the window manager was told.
set_tests_properties(${TEST_TARGET}_bare PROPERTIES TIMEOUT 420 LABELS "ui_shell;wm"
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true;LUMIVEX_VIDEO_OPENGL=always")
lumivex_mark_skips(${TEST_TARGET}_bare)
lumivex_apply_time_limit(${TEST_TARGET}_bare)
lumivex_window_manager_tests(${TEST_TARGET} openbox icewm ENVIRONMENT QT_QPA_PLATFORM=xcb
                             LUMIVEX_VIDEO_OPENGL=always)
# The X tests ask the server itself (libxcb) what the window manager was told.
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE ${LUMIVEX_XCB_LIBRARY})
find_library(LUMIVEX_XCB_XTEST_LIBRARY xcb-xtest REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE ${LUMIVEX_XCB_XTEST_LIBRARY})
# The start and "Restart now" of the program itself run as second processes
# of the player's own run: build it first and tell the test where it is.
add_executable(windowstate_child ${CMAKE_CURRENT_LIST_DIR}/WindowStateChild.cpp)
target_link_libraries(windowstate_child PRIVATE lumivex_all lumivex_test_support lumivex_test_account_values)
lumivex_apply_common(windowstate_child)
add_dependencies(${TEST_TARGET} windowstate_child)
target_compile_definitions(${TEST_TARGET} PRIVATE WINDOWSTATE_CHILD="$<TARGET_FILE:windowstate_child>")
