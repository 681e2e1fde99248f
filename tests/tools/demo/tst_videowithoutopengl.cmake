# The real window of the demo on an X server that offers no OpenGL to Qt.
target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/tour/Tour.cpp ${TEST_SOURCE_DIR}/tour/Tour.h)
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens" TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none")
