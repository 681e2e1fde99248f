# Long guide imports and large playlists: 84 s beside another full build on
# the same cores; the limit leaves four times that for a slower, busier machine.
set_tests_properties(${TEST_TARGET} PROPERTIES TIMEOUT 600)
