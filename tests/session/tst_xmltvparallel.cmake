# Guides are parsed whole by several threads and compared with the single
# reader: minutes in the sanitizer build on a busy machine.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 900)
