# The real window of the demo playing video on the virtual X display (software OpenGL).
target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/tour/Tour.cpp ${TEST_SOURCE_DIR}/tour/Tour.h)
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens" TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# Whether the window composes with OpenGL is read from QWidgetPrivate.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::WidgetsPrivate)
