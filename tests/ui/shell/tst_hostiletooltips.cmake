# Tool tips are shown on the virtual X display the test script provides.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
