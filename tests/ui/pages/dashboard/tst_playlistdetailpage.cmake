# The page hosts the live pane's and the detail pages' players, whose video
# surfaces are OpenGL widgets: runs on the X server the test script provides
# (Xvfb), not offscreen.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
