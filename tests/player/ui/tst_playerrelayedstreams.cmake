# The player builds its video surface (an OpenGL widget): runs on the X server
# the test script provides (Xvfb), not on the offscreen platform.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# About three minutes on a quiet machine; the limit leaves ample room for a slower,
# busier one.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 600)
