# The test runs the player's own run with a hook that makes the person's
# writes, as a second process: build it first and tell the test where it is.
add_executable(programend_child ${CMAKE_CURRENT_LIST_DIR}/ProgramEndChild.cpp)
target_link_libraries(programend_child PRIVATE lumivex_all lumivex_test_support lumivex_test_account_values)
lumivex_apply_common(programend_child)
add_dependencies(${TEST_TARGET} programend_child)
target_compile_definitions(${TEST_TARGET} PRIVATE PROGRAMEND_CHILD="$<TARGET_FILE:programend_child>")
