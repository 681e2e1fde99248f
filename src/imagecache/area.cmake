# Artwork from outside servers is decoded with libjpeg, giflib and libpng
# directly, so that their own limits and hooks bound each decode
# (ArtworkDecode.h).
find_package(JPEG REQUIRED)
find_package(GIF 5 REQUIRED)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(${AREA_TARGET} PRIVATE JPEG::JPEG GIF::GIF PkgConfig::LIBPNG)
