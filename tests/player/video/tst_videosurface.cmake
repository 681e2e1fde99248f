# Draws with OpenGL: runs on the X server that the test script provides
# (Xvfb), not on the offscreen platform, which has no OpenGL.
# The test's own home has no cache folder for Mesa's shader cache.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
