# Artwork from outside servers is decoded with libjpeg and giflib directly,
# so that their own limits and hooks bound each decode (ArtworkDecode.h).
find_package(JPEG REQUIRED)
find_package(GIF 5 REQUIRED)
target_link_libraries(${AREA_TARGET} PRIVATE JPEG::JPEG GIF::GIF)
