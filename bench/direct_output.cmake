# The benchmark drives libVLC directly and loads an output module of its own,
# built here against libVLC's plug-in headers (libvlccore-dev) into a folder
# of its own that the benchmark names to libVLC.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DIRECT_OUTPUT_LIBVLC REQUIRED IMPORTED_TARGET libvlc)
pkg_check_modules(DIRECT_OUTPUT_VLC_PLUGIN REQUIRED IMPORTED_TARGET vlc-plugin)
target_link_libraries(${BENCH_TARGET} PRIVATE PkgConfig::DIRECT_OUTPUT_LIBVLC)

set(direct_output_plugin_dir ${CMAKE_BINARY_DIR}/bench/direct_output_plugins)
add_library(direct_output_plugin MODULE ${CMAKE_CURRENT_SOURCE_DIR}/direct_output/DirectOutputModule.c)
# libVLC accepts only files named lib<name>_plugin.so.
set_target_properties(direct_output_plugin PROPERTIES
  PREFIX "lib" C_STANDARD 11 C_EXTENSIONS ON
  LIBRARY_OUTPUT_DIRECTORY ${direct_output_plugin_dir})
target_compile_definitions(direct_output_plugin PRIVATE MODULE_STRING="direct_output")
target_compile_options(direct_output_plugin PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVEX_WERROR}>:-Werror>)
target_link_libraries(direct_output_plugin PRIVATE PkgConfig::DIRECT_OUTPUT_VLC_PLUGIN)
add_dependencies(${BENCH_TARGET} direct_output_plugin)
target_compile_definitions(${BENCH_TARGET} PRIVATE LUMIVEX_DIRECT_OUTPUT_PLUGIN_DIR="${direct_output_plugin_dir}")
