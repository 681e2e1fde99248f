# Plays a channel through libVLC into the live pane's OpenGL surface and
# floats detail pages with players: runs on the X server the test script
# provides (Xvfb), not offscreen.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
