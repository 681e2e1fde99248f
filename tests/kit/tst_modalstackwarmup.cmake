# Whether the warm-up leaves the active window alone can only be seen on a
# platform that honours showing without activation, so this test runs on X11
# (the test script provides a virtual display; without one the check skips).
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
