# A sync against the demo provider (tools/demo).
target_link_libraries(${BENCH_TARGET} PRIVATE lumivex_demo_services)
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
