# Each hostile guide is generated, served and read whole, by both readers:
# minutes on a busy machine or in the sanitizer build.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 900)
