# The wordmark logos (":/logos/logo-dark.svg" for light themes,
# ":/logos/logo-light.svg" for dark ones, see theme::logoAlias) ride with the
# shell, whose sign-in page shows them.
qt_add_resources(${AREA_TARGET} lumivex_logos
  PREFIX /logos
  BASE ${CMAKE_SOURCE_DIR}/resources/logos
  FILES
    ${CMAKE_SOURCE_DIR}/resources/logos/logo-dark.svg
    ${CMAKE_SOURCE_DIR}/resources/logos/logo-light.svg)
