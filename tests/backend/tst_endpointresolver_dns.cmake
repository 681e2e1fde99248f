# Waits out the real five-second TXT time-out and ten-second probe time-out.
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "backend;slow")
