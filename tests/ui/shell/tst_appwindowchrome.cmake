# A real player plays a clip inside the window (an OpenGL video widget): the
# virtual X display the test script provides, not the offscreen platform.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
