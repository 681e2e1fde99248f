# The script under test and what it runs.
target_compile_definitions(${TEST_TARGET} PRIVATE
  PYTHON3="${LUMIVEX_PYTHON3}" LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
  CATALOGUES_SCRIPT="${CMAKE_SOURCE_DIR}/scripts/catalogues")
