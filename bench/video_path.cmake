# The conversion part holds the painted path's converter against libswscale called directly.
target_link_libraries(${BENCH_TARGET} PRIVATE PkgConfig::FFMPEG)
