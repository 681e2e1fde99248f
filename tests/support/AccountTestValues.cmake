# Links the test copy of the account service's built-in values straight into a
# test program, so it takes the place of src/backend/BuiltinServiceValues.cpp
# (an object given directly wins over the library member, which is then never
# pulled). Include from a tst_<name>.cmake: include(${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
