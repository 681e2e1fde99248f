# Whether the warm-up leaves the active window alone can only be seen on a
# platform that honours showing without activation: a second run on X11 (the
# offscreen platform, used where there is no display, skips that check).
add_test(NAME ${TEST_TARGET}_x11 COMMAND ${TEST_TARGET} -platform "xcb;offscreen" keepsActiveWindow)
set_tests_properties(${TEST_TARGET}_x11 PROPERTIES TIMEOUT 300 LABELS ui_kit)
