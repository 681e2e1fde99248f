include(${CMAKE_CURRENT_SOURCE_DIR}/peer/PlainLibVlc.cmake)
