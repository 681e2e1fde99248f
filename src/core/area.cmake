# Interface translations. English is the source language; every other
# language has a catalogue resources/translations/lumivexplayer_<code>.ts,
# compiled by lrelease into the resource ":/i18n/lumivexplayer_<code>.qm".
# The target "update_translations" refreshes the catalogues from every source
# file of the program with lupdate.
set(LUMIVEX_TRANSLATED_LANGUAGES fr-FR it-IT es-ES de-DE pt-BR ar-SA tr-TR pl-PL ru-RU)
set(_lumivex_ts_files)
foreach(_lang IN LISTS LUMIVEX_TRANSLATED_LANGUAGES)
  list(APPEND _lumivex_ts_files ${CMAKE_SOURCE_DIR}/resources/translations/lumivexplayer_${_lang}.ts)
endforeach()

set(_lumivex_qm_dir ${CMAKE_BINARY_DIR}/translations)
set_source_files_properties(${_lumivex_ts_files} PROPERTIES OUTPUT_LOCATION ${_lumivex_qm_dir})
qt_add_lrelease(${AREA_TARGET}
  TS_FILES ${_lumivex_ts_files}
  OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE _lumivex_qm_files)
qt_add_resources(${AREA_TARGET} lumivex_translations
  PREFIX /i18n
  BASE ${_lumivex_qm_dir}
  FILES ${_lumivex_qm_files})

add_custom_target(update_translations
  COMMAND Qt6::lupdate -silent -locations relative -extensions cpp,h,ui
          ${CMAKE_SOURCE_DIR}/src -ts ${_lumivex_ts_files}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Refreshing the translation catalogues from the sources"
  VERBATIM)
