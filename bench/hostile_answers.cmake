# The account client asks the test build's origin (the loopback stand-in).
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
