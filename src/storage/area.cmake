# The playlist database registers a folding function on its SQLite handle, so
# the storage library links the same system SQLite that Qt's driver uses.
find_package(SQLite3 REQUIRED)
target_link_libraries(${AREA_TARGET} PUBLIC SQLite::SQLite3)
