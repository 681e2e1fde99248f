# libVLC on its own: the plain player a benchmark holds the app's players
# against. Opened at run time from the system (PlainLibVlc.cpp says why it is
# never linked); only its header is used at build time.
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/peer/PlainLibVlc.cpp)
target_link_libraries(${BENCH_TARGET} PRIVATE ${CMAKE_DL_LIBS})
