# Playlists of 25,000 and 50,000 channels synced twice each through the real
# session: a minute beside another full build; the limit leaves room for a
# slower, busier machine and the sanitizer build.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 600)
