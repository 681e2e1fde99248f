# The scenes register themselves; the object library keeps them all.
target_link_libraries(${TEST_TARGET} PRIVATE lumivex_gallery_scenes)
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "kit;gallery")
