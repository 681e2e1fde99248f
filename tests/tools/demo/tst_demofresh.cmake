# Starts the demo program itself beside this process, which plays the copy
# that runs on the demo home.
add_dependencies(${TEST_TARGET} lumivex-demo)
target_compile_definitions(${TEST_TARGET} PRIVATE LUMIVEX_DEMO_EXECUTABLE="$<TARGET_FILE:lumivex-demo>")
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
