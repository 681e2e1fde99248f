# Two stand-in engine libraries built from one source: one hides a required
# libVLC name, the other only the optional renderer switch.
foreach(stub_variant IN ITEMS no_event_detach:libvlc_event_detach no_set_renderer:libvlc_media_player_set_renderer)
  string(REPLACE ":" ";" stub_parts ${stub_variant})
  list(GET stub_parts 0 stub_tag)
  list(GET stub_parts 1 stub_hidden)
  set(stub_script ${CMAKE_CURRENT_BINARY_DIR}/vlc_stub_${stub_tag}.map)
  file(CONFIGURE OUTPUT ${stub_script} CONTENT "{ global: *; local: ${stub_hidden}; };\n")
  add_library(vlc_stub_${stub_tag} SHARED ${TEST_SOURCE_DIR}/VlcStubEngine.cpp)
  target_include_directories(vlc_stub_${stub_tag} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(vlc_stub_${stub_tag} PRIVATE "-Wl,--version-script=${stub_script}")
  set_target_properties(vlc_stub_${stub_tag} PROPERTIES LINK_DEPENDS ${stub_script})
  add_dependencies(${TEST_TARGET} vlc_stub_${stub_tag})
  target_compile_definitions(${TEST_TARGET} PRIVATE
    VLC_STUB_${stub_tag}="$<TARGET_FILE:vlc_stub_${stub_tag}>")
endforeach()
