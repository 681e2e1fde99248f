# The session holds the account service's playlist record and hands it to the
# guide manager and the cached playlist list.
target_link_libraries(${AREA_TARGET} PUBLIC lumivex_backend)
