# Large catalogues are synced through the real session several times: many
# minutes in the sanitizer build on a busy machine.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 900)
