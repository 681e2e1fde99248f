# libVLC on its own, linked directly: the plain player a benchmark holds the
# app's players against.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PEER_LIBVLC REQUIRED IMPORTED_TARGET libvlc)
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/peer/PlainLibVlc.cpp)
target_link_libraries(${BENCH_TARGET} PRIVATE PkgConfig::PEER_LIBVLC)
