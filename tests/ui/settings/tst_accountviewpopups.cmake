# Grabs the screen of the X server the test script provides (Xvfb, which runs
# no compositor), not the offscreen platform.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
