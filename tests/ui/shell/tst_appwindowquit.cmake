# Real players draw through OpenGL and the stand-in system tray is an X
# client: this test runs on the virtual X display the test script provides.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# The stand-in tray claims the tray selection over its own X connection.
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE ${LUMIVEX_XCB_LIBRARY})
