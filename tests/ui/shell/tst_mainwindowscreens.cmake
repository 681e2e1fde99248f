# Pictures of the main window need a real (virtual) X display of a known size.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
