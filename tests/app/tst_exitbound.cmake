# The test runs a small program that ends the way the player does, as a
# second process: build it first and tell the test where it is.
add_executable(exitbound_child ${CMAKE_CURRENT_LIST_DIR}/ExitBoundChild.cpp)
target_link_libraries(exitbound_child PRIVATE lumivex_imagecache lumivex_player_engine lumivex_test_support)
lumivex_apply_common(exitbound_child)
add_dependencies(${TEST_TARGET} exitbound_child)
target_compile_definitions(${TEST_TARGET} PRIVATE EXITBOUND_CHILD="$<TARGET_FILE:exitbound_child>")
