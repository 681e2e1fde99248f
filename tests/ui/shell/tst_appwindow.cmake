# The window's fit and geometry rules need a screen of a known size: this test
# runs on the virtual X display the test script provides (1920 x 1080, no
# window manager and no system tray).
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
