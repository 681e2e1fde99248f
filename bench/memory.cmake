# The real main window signed in to the demo provider (tools/demo).
target_link_libraries(${BENCH_TARGET} PRIVATE lumivex_demo)
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
# libVLC on its own with the same five streams, the yardstick of --app.
include(${CMAKE_CURRENT_SOURCE_DIR}/peer/PlainLibVlc.cmake)
