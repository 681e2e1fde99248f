# Helpers that turn the folder layout into targets, so adding a source file or
# a test never needs an edit of a shared CMakeLists.txt.

set(LUMIVEX_WARNINGS -Wall -Wextra)
if(LUMIVEX_WERROR)
  list(APPEND LUMIVEX_WARNINGS -Werror)
endif()

# Qt headers that nearly every translation unit includes; precompiled once per
# library so a clean build stays fast on two cores.
set(LUMIVEX_PCH_HEADERS
  <QByteArray> <QDateTime> <QDebug> <QHash> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QList> <QLoggingCategory> <QMap> <QObject> <QPointer>
  <QSettings> <QString> <QStringList> <QUrl> <QVariant>
  <atomic> <functional> <memory> <optional> <vector>)

function(lumivex_apply_common target)
  target_compile_options(${target} PRIVATE ${LUMIVEX_WARNINGS})
endfunction()

# lumivex_area(<target> <folder under src> LIBS <libs...>)
# One static library per area; every .cpp/.h/.qrc below the folder is part of it.
function(lumivex_area target dir)
  cmake_parse_arguments(A "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp
    ${CMAKE_SOURCE_DIR}/src/${dir}/*.h
    ${CMAKE_SOURCE_DIR}/src/${dir}/*.qrc)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/src/${ex}/")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "\\.in\\.")
  set(stub ${CMAKE_BINARY_DIR}/stubs/${target}_stub.cpp)
  file(WRITE ${stub} "// keeps an area library without sources of its own buildable\n")
  add_library(${target} STATIC ${srcs} ${stub})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  target_precompile_headers(${target} PRIVATE ${LUMIVEX_PCH_HEADERS})
  lumivex_apply_common(${target})
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/${dir}/area.cmake)
    set(AREA_TARGET ${target})
    include(${CMAKE_SOURCE_DIR}/src/${dir}/area.cmake)
  endif()
endfunction()

# lumivex_tests(<folder under tests> <area library>)
# Every tst_<name>.cpp below the folder becomes the test executable tst_<name>,
# linked with the area library and the test support, registered with CTest.
# An optional tst_<name>.cmake beside it is included with TEST_TARGET set, for
# extra sources, libraries or test properties.
function(lumivex_tests dir area_lib)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
  if(NOT tests)
    return()
  endif()
  string(REPLACE "/" "_" tag ${dir})
  set(pch lumivex_test_pch_${tag})
  set(pch_src ${CMAKE_BINARY_DIR}/stubs/${pch}.cpp)
  file(WRITE ${pch_src} "// carries the shared precompiled header of one test area\n")
  add_library(${pch} STATIC ${pch_src})
  target_link_libraries(${pch} PRIVATE ${area_lib} lumivex_test_support)
  target_precompile_headers(${pch} PRIVATE ${LUMIVEX_PCH_HEADERS} <QTest> <QSignalSpy>)
  lumivex_apply_common(${pch})
  foreach(src IN LISTS tests)
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(folder ${src} DIRECTORY)
    add_executable(${name} ${src} ${CMAKE_SOURCE_DIR}/tests/support/AccountTestValues.cpp)
    target_link_libraries(${name} PRIVATE ${area_lib} lumivex_test_support)
    target_precompile_headers(${name} REUSE_FROM ${pch})
    lumivex_apply_common(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${tag})
    if(EXISTS ${folder}/${name}.cmake)
      set(TEST_TARGET ${name})
      set(TEST_SOURCE_DIR ${folder})
      include(${folder}/${name}.cmake)
    endif()
  endforeach()
endfunction()
