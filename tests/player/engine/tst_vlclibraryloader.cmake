# Two stand-in engine libraries built from one source: one hides a required
# libVLC name, the other only the optional renderer switch.
foreach(variant IN ITEMS no_event_detach:libvlc_event_detach no_set_renderer:libvlc_media_player_set_renderer)
  string(REPLACE ":" ";" parts ${variant})
  list(GET parts 0 tag)
  list(GET parts 1 hidden)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/vlc_stub_${tag}.map)
  file(WRITE ${script} "{ global: *; local: ${hidden}; };\n")
  add_library(vlc_stub_${tag} SHARED ${TEST_SOURCE_DIR}/VlcStubEngine.cpp)
  target_include_directories(vlc_stub_${tag} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(vlc_stub_${tag} PRIVATE "-Wl,--version-script=${script}")
  set_target_properties(vlc_stub_${tag} PROPERTIES LINK_DEPENDS ${script})
  add_dependencies(${TEST_TARGET} vlc_stub_${tag})
  target_compile_definitions(${TEST_TARGET} PRIVATE
    VLC_STUB_${tag}="$<TARGET_FILE:vlc_stub_${tag}>")
endforeach()
