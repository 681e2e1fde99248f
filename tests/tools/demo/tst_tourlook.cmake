# The checks live in the tour's framework.
target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/tour/Tour.cpp ${TEST_SOURCE_DIR}/tour/Tour.h)
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
