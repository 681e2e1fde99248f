# Helpers that turn the folder layout into targets, so adding a source file or
# a test never needs an edit of a shared CMakeLists.txt.

set(LUMIVEX_WARNINGS -Wall -Wextra)
if(LUMIVEX_WERROR)
  list(APPEND LUMIVEX_WARNINGS -Werror)
endif()

# Qt headers that nearly every translation unit includes; precompiled so a
# clean build stays fast on two cores.
set(LUMIVEX_PCH_HEADERS
  <QByteArray> <QDateTime> <QDebug> <QHash> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QList> <QLoggingCategory> <QMap> <QObject> <QPointer>
  <QSettings> <QString> <QStringList> <QUrl> <QVariant>
  <atomic> <functional> <memory> <optional> <vector>)

if(LUMIVEX_PCH)
  # A precompiled header that a compile cannot use is a warning, so an error
  # where warnings are: a shared header that stops fitting a target is seen
  # instead of silently compiling without it.
  list(APPEND LUMIVEX_WARNINGS -Winvalid-pch)
endif()

function(lumivex_apply_common target)
  target_compile_options(${target} PRIVATE ${LUMIVEX_WARNINGS})
endfunction()

# Precompiled headers are used unless the build turns them off (the sanitizer
# build does, so an include that only compiles through them fails there).
# Each precompiled header is 130 to 190 MB on disk (and again in the compiler
# cache); one per library and one per test area filled a CI runner's disk. So
# the libraries share one, made by a library of its own that carries nothing
# else, and the test programs share one per kind (see lumivex_tests).
#   lumivex_shared_precompile(<target> <carrier> <libraries the carrier links> HEADERS <header>...)
function(lumivex_shared_precompile target carrier)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
  if(NOT LUMIVEX_PCH)
    return()
  endif()
  if(NOT TARGET ${carrier})
    set(carrier_src ${CMAKE_BINARY_DIR}/stubs/${carrier}.cpp)
    file(CONFIGURE OUTPUT ${carrier_src} CONTENT "// carries a precompiled header that several targets share\n")
    add_library(${carrier} STATIC ${carrier_src})
    set_target_properties(${carrier} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${carrier} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${carrier} PRIVATE ${arg_HEADERS})
    lumivex_apply_common(${carrier})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${carrier})
endfunction()

# The libraries' shared precompiled header: Qt Core and the standard library.
function(lumivex_library_precompile target)
  lumivex_shared_precompile(${target} lumivex_pch Qt6::Core HEADERS ${LUMIVEX_PCH_HEADERS})
endfunction()

# Whether a target's compile sees Qt Widgets, through any library it links
# with its usage requirements. Qt's test header includes its widget helpers
# only then, so the test programs of the two kinds need two precompiled headers.
function(lumivex_sees_widgets out)
  set(queue ${ARGN})
  set(seen "")
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR item MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets")
      set(found TRUE)
      break()
    endif()
    if(TARGET ${item})
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A test that cannot set up what it needs (a network namespace, root, a
# display) says SKIP; CTest reports it as skipped, and a CI run fails it.
function(lumivex_mark_skips test_name)
  if(LUMIVEX_SKIPS_FAIL)
    set_tests_properties(${test_name} PROPERTIES FAIL_REGULAR_EXPRESSION "SKIP   : ")
  else()
    set_tests_properties(${test_name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP   : ")
  endif()
endfunction()

# Registers a test program that drives real windows once more for each window
# manager named: the same program and environment, run by scripts/test-launch
# with LUMIVEX_WM set, so the manager runs on the test's own X server and has
# taken it before the test starts. Named <test>_<manager>, labelled "wm"
# (ctest -L wm runs them alone). ENVIRONMENT adds entries to the copy (a test
# that draws offscreen asks for QT_QPA_PLATFORM=xcb there). Call it after the
# test's own ENVIRONMENT is set.
#   lumivex_window_manager_tests(<test> <manager>... [ENVIRONMENT <entry>...])
function(lumivex_window_manager_tests test_name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  get_test_property(${test_name} ENVIRONMENT environment)
  if(NOT environment)
    set(environment "")
  endif()
  get_test_property(${test_name} LABELS labels)
  if(NOT labels)
    set(labels "")
  endif()
  # A variant runs the same program, so it gets the same limit.
  get_test_property(${test_name} TIMEOUT timeout)
  foreach(manager IN LISTS arg_UNPARSED_ARGUMENTS)
    set(variant ${test_name}_${manager})
    add_test(NAME ${variant} COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-launch $<TARGET_FILE:${test_name}>)
    set_tests_properties(${variant} PROPERTIES TIMEOUT ${timeout} LABELS "${labels};wm"
                         ENVIRONMENT "${environment};${arg_ENVIRONMENT};LUMIVEX_WM=${manager}")
    lumivex_mark_skips(${variant})
    lumivex_apply_time_limit(${variant})
  endforeach()
endfunction()

# Makes a test's TIMEOUT (as its .cmake left it) its whole time limit. The
# sanitizer build runs its tests about three times slower, so there the limit
# is three times as long. Qt's own limit on one test function (300 s unless
# told) is set to the same, so a slow function runs to the test's limit
# instead of ending the program at a fixed 300 s. Called once per test, after
# its .cmake.
function(lumivex_apply_time_limit test_name)
  get_test_property(${test_name} TIMEOUT timeout)
  if(LUMIVEX_SANITIZE)
    math(EXPR timeout "${timeout} * 3")
    set_tests_properties(${test_name} PROPERTIES TIMEOUT ${timeout})
  endif()
  math(EXPR function_ms "${timeout} * 1000")
  set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_ms}")
  # A test on X that outlives this is stopped by scripts/test-launch, which
  # first prints where its threads wait; the 15 s left are for that report.
  if(timeout GREATER 45)
    math(EXPR deadline "${timeout} - 15")
    set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT "LUMIVEX_TEST_DEADLINE=${deadline}")
  endif()
  # The limits follow the tests' measured times, so they order the tests
  # too: CTest starts the costliest first, and a parallel run does not end
  # on a few long tests begun last (a fresh tree has no times of its own).
  set_tests_properties(${test_name} PROPERTIES COST ${timeout})
endfunction()

# Whether the tests of an area are defined in this build: all of them, unless
# LUMIVEX_TEST_AREAS names a subset (the sanitizer pass runs the areas that
# read outside data).
function(lumivex_test_area_wanted tag out)
  if(NOT LUMIVEX_TEST_AREAS OR tag IN_LIST LUMIVEX_TEST_AREAS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every test program joins the target lumivex_test_programs, so a build of a
# subset of areas can build exactly the programs its CTest run needs.
function(lumivex_register_test_program target)
  if(NOT TARGET lumivex_test_programs)
    add_custom_target(lumivex_test_programs)
  endif()
  add_dependencies(lumivex_test_programs ${target})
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
  # Written only when its text changes: a new time stamp at every configure
  # would rebuild the stub and relink every library.
  file(CONFIGURE OUTPUT ${stub} CONTENT "// keeps an area library without sources of its own buildable\n")
  add_library(${target} STATIC ${srcs} ${stub})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  lumivex_library_precompile(${target})
  lumivex_apply_common(${target})
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/${dir}/area.cmake)
    set(AREA_TARGET ${target})
    include(${CMAKE_SOURCE_DIR}/src/${dir}/area.cmake)
  endif()
endfunction()

# lumivex_tests(<folder under tests> <area library> [EXCLUDE <subfolders...>])
# Every tst_<name>.cpp below the folder (but the subfolders named, which are
# registered as areas of their own) becomes the test executable tst_<name>,
# linked with the area library and the test support, registered with CTest.
# An optional tst_<name>.cmake beside it is included with TEST_TARGET set, for
# extra sources, libraries or test properties.
function(lumivex_tests dir area_lib)
  cmake_parse_arguments(T "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
  foreach(ex IN LISTS T_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "/${dir}/${ex}/")
  endforeach()
  if(NOT tests)
    return()
  endif()
  string(REPLACE "/" "_" tag ${dir})
  lumivex_test_area_wanted(${tag} wanted)
  if(NOT wanted)
    return()
  endif()
  # Test programs share one precompiled header with or without Qt Widgets.
  lumivex_sees_widgets(widgets ${area_lib} lumivex_test_support)
  if(widgets)
    set(pch_carrier lumivex_test_pch_widgets)
    set(pch_links lumivex_test_support Qt6::Widgets)
  else()
    set(pch_carrier lumivex_test_pch)
    set(pch_links lumivex_test_support)
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(folder ${src} DIRECTORY)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${area_lib} lumivex_test_support lumivex_test_account_values)
    lumivex_shared_precompile(${name} ${pch_carrier} ${pch_links}
      HEADERS ${LUMIVEX_PCH_HEADERS} <QTest> <QSignalSpy>)
    lumivex_apply_common(${name})
    lumivex_register_test_program(${name})
    # The launcher gives a test that draws on X a display of its own.
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-launch $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${tag})
    lumivex_mark_skips(${name})
    if(EXISTS ${folder}/${name}.cmake)
      set(TEST_TARGET ${name})
      set(TEST_SOURCE_DIR ${folder})
      include(${folder}/${name}.cmake)
    endif()
    lumivex_apply_time_limit(${name})
    lumivex_test_moc(${name} ${src})
  endforeach()
endfunction()

# The moc output of a test program's own source (the "tst_<name>.moc" it
# includes), made by one moc run instead of a CMake AUTOMOC step, which for
# every test program would also start CMake, query the compiler for its
# predefined macros and compile an empty mocs_compilation.cpp. A test whose
# .cmake adds sources of its own keeps AUTOMOC, which handles any layout.
function(lumivex_test_moc target src)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cc|cxx|h|hpp)$" AND NOT source STREQUAL src)
      get_source_file_property(generated ${source} GENERATED)
      if(NOT generated)
        return()
      endif()
    endif()
  endforeach()
  # The compiler's predefined macros, as AUTOMOC gives them to moc: one file
  # for every test program, written when the build is configured.
  set(predefs ${CMAKE_BINARY_DIR}/tests/lumivex_test_moc_predefs.h)
  if(NOT EXISTS ${predefs})
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -o ${predefs}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  get_filename_component(base ${src} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  set(out ${dir}/${base}.moc)
  # moc reads the program's include paths and definitions from a parameter
  # file, one per line, so values with spaces or quotes pass unchanged.
  set(params ${dir}/moc_parameters)
  # (Not the folder of the output itself, so the dependency file moc writes
  # never names the output.)
  set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,/${target}_moc$>")
  set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${params} CONTENT
    "$<$<BOOL:${defines}>:-D$<JOIN:${defines},\n-D>\n>$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>")
  add_custom_command(OUTPUT ${out}
    COMMAND Qt6::moc --include ${predefs} --output-dep-file --dep-file-path ${out}.d @${params} -o ${out} ${src}
    DEPENDS ${src} ${params}
    DEPFILE ${out}.d
    COMMENT "moc ${base}.cpp"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  set_source_files_properties(${out} PROPERTIES HEADER_FILE_ONLY ON SKIP_AUTOMOC ON)
  target_include_directories(${target} PRIVATE ${dir})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
