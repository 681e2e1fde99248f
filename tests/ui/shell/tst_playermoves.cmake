# Escape over the floating window depends on where the pointer is: this test
# runs on the virtual X display the test script provides.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
