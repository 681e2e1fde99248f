# The player builds its video surface (an OpenGL widget): runs on the X server
# the test script provides (Xvfb), not on the offscreen platform.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# Each function watches real-time streams for tens of seconds (about 240 s in
# all on two busy cores): more room than the default limit leaves.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 600)
