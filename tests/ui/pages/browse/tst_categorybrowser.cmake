# The browser holds the live pane, whose inline player draws with OpenGL: runs
# on the X server the test script provides (Xvfb), not offscreen.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
