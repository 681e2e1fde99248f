# Two screens side by side (1920 x 1080 and 1280 x 1024) on the offscreen
# platform, so the window can open on the screen under the pointer and a
# stored place off every screen can be told apart.
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${TEST_SOURCE_DIR}/two-screens.json")
