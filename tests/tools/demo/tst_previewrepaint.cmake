# The real window of the demo playing video with OpenGL on the virtual X display.
target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/tour/Tour.cpp ${TEST_SOURCE_DIR}/tour/Tour.h)
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens" TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
