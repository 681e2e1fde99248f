# Small catalogues of the test's own (German and French), compiled into the
# test's resource folder ":/test-i18n".
set(_i18n_ts
  ${CMAKE_SOURCE_DIR}/tests/data/i18n/lumivexplayer_de-DE.ts
  ${CMAKE_SOURCE_DIR}/tests/data/i18n/lumivexplayer_fr-FR.ts)
set(_i18n_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/${TEST_TARGET}_qm)
set_source_files_properties(${_i18n_ts} PROPERTIES OUTPUT_LOCATION ${_i18n_qm_dir})
qt_add_lrelease(${TEST_TARGET} TS_FILES ${_i18n_ts} OPTIONS -silent QM_FILES_OUTPUT_VARIABLE _i18n_qm)
qt_add_resources(${TEST_TARGET} tst_i18n_catalogues PREFIX /test-i18n BASE ${_i18n_qm_dir} FILES ${_i18n_qm})
