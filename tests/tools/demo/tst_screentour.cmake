# The tour's framework and its steps (one file per screen, globbed).
file(GLOB tour_sources CONFIGURE_DEPENDS ${TEST_SOURCE_DIR}/tour/*.cpp ${TEST_SOURCE_DIR}/tour/*.h
     ${TEST_SOURCE_DIR}/steps/*.cpp)
target_sources(${TEST_TARGET} PRIVATE ${tour_sources})
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
# Pictures of the real window and its video need the virtual X display.
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens"
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
