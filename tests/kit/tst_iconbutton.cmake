target_sources(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR}/kit_test_icons.qrc)
