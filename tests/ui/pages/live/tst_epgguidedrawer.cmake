# The system-zone case needs a zone away from UTC without summer time.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "TZ=Asia/Kolkata")
