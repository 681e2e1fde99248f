# Pseudo catalogues of every text of the sources (each translation the source
# in "[[ ]]"), made at build time by scripts/catalogues and compiled into the
# test's resource folder ":/pseudo-i18n": German (two plural forms) and
# Arabic (six forms, right to left).
set(_pseudo_dir ${CMAKE_CURRENT_BINARY_DIR}/${TEST_TARGET}_pseudo)
file(GLOB_RECURSE _pseudo_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.ui)
set(_pseudo_qm)
foreach(_lang de-DE ar-SA)
  string(REPLACE "-" "_" _qt_lang ${_lang})
  set(_ts ${_pseudo_dir}/lumivexplayer_${_lang}.ts)
  set(_qm ${_pseudo_dir}/qm/lumivexplayer_${_lang}.qm)
  add_custom_command(OUTPUT ${_ts} ${_qm}
    COMMAND ${LUMIVEX_CATALOGUE_TOOL} pseudo --language ${_qt_lang} ${_ts}
    COMMAND Qt6::lrelease -silent ${_ts} -qm ${_qm}
    DEPENDS ${_pseudo_sources} ${CMAKE_SOURCE_DIR}/scripts/catalogues
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Writing the pseudo catalogue ${_lang}"
    VERBATIM)
  list(APPEND _pseudo_qm ${_qm})
endforeach()
qt_add_resources(${TEST_TARGET} tst_retranslation_catalogues PREFIX /pseudo-i18n BASE ${_pseudo_dir}/qm
                 FILES ${_pseudo_qm})
target_compile_definitions(${TEST_TARGET} PRIVATE
  PSEUDO_CATALOGUE="${_pseudo_dir}/lumivexplayer_de-DE.ts")
# The main window warms up the OpenGL video widget: a virtual X display.
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "i18n;screens"
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
