include(${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cmake)
