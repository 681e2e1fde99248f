# Pictures of the dashboard need a real (virtual) X display.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
# The wordmark logos ride with the shell library, which this test does not
# link; the start-up cover shows them.
qt_add_resources(${TEST_TARGET} dashboard_screen_logos
  PREFIX /logos
  BASE ${CMAKE_SOURCE_DIR}/resources/logos
  FILES
    ${CMAKE_SOURCE_DIR}/resources/logos/logo-dark.svg
    ${CMAKE_SOURCE_DIR}/resources/logos/logo-light.svg)
