# The real windows plugged into the shell's player moves, with a real player:
# links the shell and runs on the X server the test script provides (Xvfb).
target_link_libraries(${TEST_TARGET} PRIVATE lumivex_ui_shell)
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# Once more under a window manager, which places, stacks and maps the windows.
lumivex_window_manager_tests(${TEST_TARGET} openbox)
