# The checks of the tour's framework drive the demo's real window.
target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/tour/Tour.cpp ${TEST_SOURCE_DIR}/tour/Tour.h)
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
# Pictures of the real window with its OpenGL video need the virtual X display.
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens" TIMEOUT 900
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
