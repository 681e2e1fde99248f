# Draws offscreen; once more on an X server under a window manager, where the
# drawer's host is a managed, decorated window.
lumivex_window_manager_tests(${TEST_TARGET} openbox ENVIRONMENT QT_QPA_PLATFORM=xcb)
