# Draws with OpenGL: runs on the X server of the test run (Xvfb), not offscreen.
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "ui_dialogs;xvfb")
