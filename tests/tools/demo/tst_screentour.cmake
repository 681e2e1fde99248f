# The tour's framework and its steps (one file per screen, globbed).
file(GLOB tour_sources CONFIGURE_DEPENDS ${TEST_SOURCE_DIR}/tour/*.cpp ${TEST_SOURCE_DIR}/tour/*.h
     ${TEST_SOURCE_DIR}/steps/*.cpp)
target_sources(${TEST_TARGET} PRIVATE ${tour_sources})
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_SOURCE_DIR})
# Pictures of the real window and its video need the virtual X display. The
# walk took up to 400 s beside another full build on the same cores; every
# language gets the same limit, with room for a slower machine.
set(_tour_limit 900)
set_tests_properties(${TEST_TARGET} PROPERTIES LABELS "tools_demo;screens" TIMEOUT ${_tour_limit}
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true")
# The same walk in German (long words) and Arabic (right to left): the same
# checks for cut texts and empty pages, pictures in demo-screens-<code>/.
foreach(_tour_language de-DE ar-SA)
  add_test(NAME ${TEST_TARGET}_${_tour_language}
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-launch $<TARGET_FILE:${TEST_TARGET}>)
  set_tests_properties(${TEST_TARGET}_${_tour_language} PROPERTIES TIMEOUT ${_tour_limit} LABELS "tools_demo;screens"
                       ENVIRONMENT "QT_QPA_PLATFORM=xcb;MESA_SHADER_CACHE_DISABLE=true;LUMIVEX_TOUR_LANGUAGE=${_tour_language}")
  lumivex_mark_skips(${TEST_TARGET}_${_tour_language})
  lumivex_apply_time_limit(${TEST_TARGET}_${_tour_language})
endforeach()
# The restart step starts the demo program itself as the new copy.
add_dependencies(${TEST_TARGET} lumivex-demo)
target_compile_definitions(${TEST_TARGET} PRIVATE LUMIVEX_DEMO_EXECUTABLE="$<TARGET_FILE:lumivex-demo>")
