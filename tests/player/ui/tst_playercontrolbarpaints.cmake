# Plays a real stream into the player's video surface (drawn with OpenGL and
# painted without it): runs on the X server the test script provides (Xvfb).
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
