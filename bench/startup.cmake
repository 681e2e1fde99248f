# The account stand-in on loopback takes the place of the shipping service
# values, as in the tests.
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
