# A small German catalogue of the test's own, so that a language change can be
# seen in the dialog's texts and theme names; compiled into ":/test-welcome-i18n".
set(_welcome_ts ${CMAKE_SOURCE_DIR}/tests/data/i18n/welcome/lumivexplayer_de-DE.ts)
set(_welcome_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/${TEST_TARGET}_qm)
set_source_files_properties(${_welcome_ts} PROPERTIES OUTPUT_LOCATION ${_welcome_qm_dir})
qt_add_lrelease(${TEST_TARGET} TS_FILES ${_welcome_ts} OPTIONS -silent QM_FILES_OUTPUT_VARIABLE _welcome_qm)
qt_add_resources(${TEST_TARGET} tst_welcome_catalogues PREFIX /test-welcome-i18n BASE ${_welcome_qm_dir}
  FILES ${_welcome_qm})
