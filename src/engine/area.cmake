# The player's own libVLC 3.0 video output module (vout_module/), built
# against libVLC's plug-in headers (libvlccore-dev) and carried inside the
# engine library as bytes: the engine folder writes it among its plug-ins,
# so the app, the tests and a fresh build all load the same module with no
# search path of their own.
pkg_check_modules(LUMIVEX_VLC_PLUGIN REQUIRED IMPORTED_TARGET vlc-plugin)

set(vout_module_src ${CMAKE_SOURCE_DIR}/src/engine/vout_module)
add_library(lumivex_vout_module MODULE ${vout_module_src}/DirectPictureOutput.c)
# libVLC accepts only files named lib<name>_plugin.so.
set_target_properties(lumivex_vout_module PROPERTIES
  PREFIX "lib" OUTPUT_NAME "lumivex_vout_plugin" C_STANDARD 11 C_EXTENSIONS ON
  C_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/vout_module)
target_compile_definitions(lumivex_vout_module PRIVATE MODULE_STRING="lumivex_vout")
target_compile_options(lumivex_vout_module PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVEX_WERROR}>:-Werror>)
target_link_libraries(lumivex_vout_module PRIVATE PkgConfig::LUMIVEX_VLC_PLUGIN)

set(vout_module_bytes ${CMAKE_BINARY_DIR}/generated/VoutModuleBytes.cpp)
add_custom_command(
  OUTPUT ${vout_module_bytes}
  COMMAND ${CMAKE_COMMAND} -DINPUT=$<TARGET_FILE:lumivex_vout_module> -DOUTPUT=${vout_module_bytes}
          -DSYMBOL=lumivexVoutModuleBytes -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS lumivex_vout_module ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  COMMENT "Embedding the video output module"
  VERBATIM)
target_sources(${AREA_TARGET} PRIVATE ${vout_module_bytes})

# The player's own libVLC 3.0 demux module (demux_module/): a stream the
# relay serves is read only with the demuxer of the container the player's
# own check (engine/relay/ContainerSniff.cpp, built into the module) finds.
# Carried and written out like the video output module.
set(demux_module_src ${CMAKE_SOURCE_DIR}/src/engine/demux_module)
add_library(lumivex_demux_module MODULE
  ${demux_module_src}/NamedDemux.c
  ${demux_module_src}/ContainerChoice.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/relay/ContainerSniff.cpp)
set_target_properties(lumivex_demux_module PROPERTIES
  PREFIX "lib" OUTPUT_NAME "lumivex_demux_plugin" C_STANDARD 11 C_EXTENSIONS ON
  CXX_STANDARD 20 C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/demux_module)
target_include_directories(lumivex_demux_module PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(lumivex_demux_module PRIVATE MODULE_STRING="lumivex_demux")
target_compile_options(lumivex_demux_module PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVEX_WERROR}>:-Werror>)
target_link_libraries(lumivex_demux_module PRIVATE PkgConfig::LUMIVEX_VLC_PLUGIN)

set(demux_module_bytes ${CMAKE_BINARY_DIR}/generated/DemuxModuleBytes.cpp)
add_custom_command(
  OUTPUT ${demux_module_bytes}
  COMMAND ${CMAKE_COMMAND} -DINPUT=$<TARGET_FILE:lumivex_demux_module> -DOUTPUT=${demux_module_bytes}
          -DSYMBOL=lumivexDemuxModuleBytes -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS lumivex_demux_module ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  COMMENT "Embedding the demux module"
  VERBATIM)
target_sources(${AREA_TARGET} PRIVATE ${demux_module_bytes})

# The player's own libVLC 3.0 access module for http and https
# (access_module/): every web address the engine opens is read through the
# player's reader in the process. Carried and written out like the others.
set(access_module_src ${CMAKE_SOURCE_DIR}/src/engine/access_module)
add_library(lumivex_access_module MODULE ${access_module_src}/RelayAccess.c)
set_target_properties(lumivex_access_module PROPERTIES
  PREFIX "lib" OUTPUT_NAME "lumivex_access_plugin" C_STANDARD 11 C_EXTENSIONS ON
  C_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/access_module)
target_compile_definitions(lumivex_access_module PRIVATE MODULE_STRING="lumivex_access")
target_compile_options(lumivex_access_module PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVEX_WERROR}>:-Werror>)
target_link_libraries(lumivex_access_module PRIVATE PkgConfig::LUMIVEX_VLC_PLUGIN)

set(access_module_bytes ${CMAKE_BINARY_DIR}/generated/AccessModuleBytes.cpp)
add_custom_command(
  OUTPUT ${access_module_bytes}
  COMMAND ${CMAKE_COMMAND} -DINPUT=$<TARGET_FILE:lumivex_access_module> -DOUTPUT=${access_module_bytes}
          -DSYMBOL=lumivexAccessModuleBytes -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS lumivex_access_module ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
  COMMENT "Embedding the access module"
  VERBATIM)
target_sources(${AREA_TARGET} PRIVATE ${access_module_bytes})
