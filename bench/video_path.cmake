# The conversion part holds the painted path's own converter against libswscale.
target_link_libraries(${BENCH_TARGET} PRIVATE PkgConfig::FFMPEG)
