# Interface translations. English is the source language; every other
# language has a catalogue resources/translations/lumivexplayer_<code>.ts,
# compiled by lrelease into the resource ":/i18n/lumivexplayer_<code>.qm".
# The target "update_translations" refreshes the catalogues from every source
# file of the program with lupdate; the target "check_translations" (part of
# the build unless LUMIVEX_CATALOGUE_CHECK is off) fails on a stale one.
set(LUMIVEX_TRANSLATED_LANGUAGES fr-FR it-IT es-ES de-DE pt-BR ar-SA tr-TR pl-PL ru-RU)
set(_lumivex_ts_files)
foreach(_lang IN LISTS LUMIVEX_TRANSLATED_LANGUAGES)
  list(APPEND _lumivex_ts_files ${CMAKE_SOURCE_DIR}/resources/translations/lumivexplayer_${_lang}.ts)
endforeach()

# English needs a catalogue of its own for the plural forms only: a source
# text reads "%n channels", and "1 channel" comes from this catalogue, which
# the language service keeps installed beneath every language.
set(_lumivex_source_plurals_ts ${CMAKE_SOURCE_DIR}/resources/translations/plurals/lumivexplayer_en-US.ts)
set(_lumivex_qm_dir ${CMAKE_BINARY_DIR}/translations)
set_source_files_properties(${_lumivex_ts_files} PROPERTIES OUTPUT_LOCATION ${_lumivex_qm_dir})
set_source_files_properties(${_lumivex_source_plurals_ts} PROPERTIES OUTPUT_LOCATION ${_lumivex_qm_dir}/plurals)
qt_add_lrelease(${AREA_TARGET}
  TS_FILES ${_lumivex_ts_files} ${_lumivex_source_plurals_ts}
  OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE _lumivex_all_qm_files)
set(_lumivex_qm_files ${_lumivex_all_qm_files})
list(FILTER _lumivex_qm_files EXCLUDE REGEX "/plurals/")
set(_lumivex_source_plurals_qm ${_lumivex_all_qm_files})
list(FILTER _lumivex_source_plurals_qm INCLUDE REGEX "/plurals/")
qt_add_resources(${AREA_TARGET} lumivex_translations
  PREFIX /i18n
  BASE ${_lumivex_qm_dir}
  FILES ${_lumivex_qm_files})
qt_add_resources(${AREA_TARGET} lumivex_source_plurals
  PREFIX /i18n-source
  BASE ${_lumivex_qm_dir}/plurals
  FILES ${_lumivex_source_plurals_qm})

# Every lupdate run goes through scripts/catalogues with the same arguments:
# no source locations and no obsolete entries (moving a line never makes a
# catalogue stale), and the sources folder as include path, so lupdate sees
# each class's namespace and files its texts under the context tr() looks up
# ("xui::PlaylistCard", not "PlaylistCard").
find_package(Python3 3.7 COMPONENTS Interpreter)
set(_lumivex_catalogues_script ${CMAKE_SOURCE_DIR}/scripts/catalogues)
set(LUMIVEX_PYTHON3 "${Python3_EXECUTABLE}" CACHE INTERNAL "The python3 that runs scripts/catalogues")
set(LUMIVEX_CATALOGUE_TOOL ${Python3_EXECUTABLE} ${_lumivex_catalogues_script}
    --lupdate $<TARGET_FILE:Qt6::lupdate> --src ${CMAKE_SOURCE_DIR}/src
    CACHE INTERNAL "Runs scripts/catalogues with the build's lupdate")

add_custom_target(update_translations
  COMMAND ${LUMIVEX_CATALOGUE_TOOL} update ${_lumivex_ts_files} ${_lumivex_source_plurals_ts}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Refreshing the translation catalogues from the sources"
  VERBATIM)

# The build fails while a committed catalogue does not hold exactly the texts
# of the sources (or lupdate cannot tell which class a tr() call belongs to).
# The check extracts into a temporary file and never writes the catalogues; it
# reruns only when a source file, a catalogue or the script changes.
option(LUMIVEX_CATALOGUE_CHECK "Fail the build when a translation catalogue is out of date with the sources" ON)
if(LUMIVEX_CATALOGUE_CHECK)
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "The catalogue check needs python3 (or configure with -DLUMIVEX_CATALOGUE_CHECK=OFF)")
  endif()
  file(GLOB_RECURSE _lumivex_translated_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.ui)
  set(_lumivex_catalogue_stamp ${CMAKE_BINARY_DIR}/translations/catalogues-match-sources.stamp)
  add_custom_command(OUTPUT ${_lumivex_catalogue_stamp}
    COMMAND ${LUMIVEX_CATALOGUE_TOOL} check --stamp ${_lumivex_catalogue_stamp}
            ${_lumivex_ts_files} ${_lumivex_source_plurals_ts}
    DEPENDS ${_lumivex_translated_sources} ${_lumivex_ts_files} ${_lumivex_source_plurals_ts}
            ${_lumivex_catalogues_script}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking that the translation catalogues match the sources"
    VERBATIM)
  add_custom_target(check_translations DEPENDS ${_lumivex_catalogue_stamp})
  add_dependencies(${AREA_TARGET} check_translations)
endif()
