# Icons: resources/icons/icons.manifest maps every resource path the program
# loads (":/icons/...") to a file of the pinned icon packages or to one of our
# own files. The packages live in the icon cache (scripts/setup-icons, never
# in git); each mapped file is copied under its resource path into the build
# tree and packed by rcc into the kit's resource bundle.
set(LUMIVEX_ICON_CACHE "${CMAKE_SOURCE_DIR}/.cache/icons" CACHE PATH
    "Folder holding the installed icon packages (node_modules)")

set(_icons_src ${CMAKE_SOURCE_DIR}/resources/icons)
set(_icons_manifest ${_icons_src}/icons.manifest)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${_icons_manifest} ${_icons_src}/package.json ${_icons_src}/package-lock.json)

# A tree configured before the packages were installed installs them now, so
# a plain build works right after a checkout; the script does nothing when
# the cache already matches the lock file.
execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/setup-icons ${LUMIVEX_ICON_CACHE}
  RESULT_VARIABLE _icons_setup_result)
if(NOT _icons_setup_result EQUAL 0)
  message(FATAL_ERROR "The icon packages could not be installed into ${LUMIVEX_ICON_CACHE}; "
                      "run scripts/setup (it needs npm and the npm registry).")
endif()

set(_icons_out ${CMAKE_BINARY_DIR}/resources/icons)
file(STRINGS ${_icons_manifest} _icons_lines)
set(_icons_files)
foreach(_line IN LISTS _icons_lines)
  if(_line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT _line MATCHES "^:/icons/([^ \t]+)[ \t]+([^ \t]+)[ \t]*$")
    message(FATAL_ERROR "icons.manifest: cannot read the line \"${_line}\"")
  endif()
  set(_resource ${CMAKE_MATCH_1})
  set(_source ${CMAKE_MATCH_2})
  if(_source MATCHES "^own/")
    set(_source_path ${_icons_src}/${_source})
  else()
    set(_source_path ${LUMIVEX_ICON_CACHE}/node_modules/${_source})
  endif()
  if(NOT EXISTS ${_source_path})
    message(FATAL_ERROR "icons.manifest: \":/icons/${_resource}\" names ${_source}, which does not exist")
  endif()
  configure_file(${_source_path} ${_icons_out}/${_resource} COPYONLY)
  list(APPEND _icons_files ${_icons_out}/${_resource})
endforeach()

qt_add_resources(${AREA_TARGET} lumivex_icons
  PREFIX /icons
  BASE ${_icons_out}
  FILES ${_icons_files})

# The popup menus ask the X server whether a compositor runs (the owner of the
# "_NET_WM_CM_S<screen>" selection), and the fullscreen window whether a window
# manager runs that knows the fullscreen state, through libxcb, the library
# Qt's own X11 platform talks through.
find_library(LUMIVEX_XCB_LIBRARY xcb REQUIRED)
target_link_libraries(${AREA_TARGET} PRIVATE ${LUMIVEX_XCB_LIBRARY})
