# The tables are shipped as they are written.

copy_assets(data)

# The files that the game cannot start without, one a line: the start names any that has gone missing since.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/data/*)
list(SORT data_files)
list(APPEND data_files MasterData/LocalizedData.json)
list(JOIN data_files "\n" shipped_files)
file(CONFIGURE OUTPUT ${ASSET_OUTPUT}/shipped.txt CONTENT "${shipped_files}\n" @ONLY)
