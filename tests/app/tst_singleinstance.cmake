# Runs the real program as two processes: build it first and tell the test where it is.
add_dependencies(${TEST_TARGET} lumivex-player)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LUMIVEX_PLAYER_EXECUTABLE="$<TARGET_FILE:lumivex-player>")
