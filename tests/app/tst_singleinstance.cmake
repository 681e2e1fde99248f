# Runs the real program as two processes: build it first and tell the test where it is.
add_dependencies(${TEST_TARGET} lumivex-player)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LUMIVEX_PLAYER_EXECUTABLE="$<TARGET_FILE:lumivex-player>")
# Starts the real program several times: 88 s beside another full build on the
# same cores; the limit leaves four times that for a slower, busier machine.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 600)
