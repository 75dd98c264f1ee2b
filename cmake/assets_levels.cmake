# Enciphers the level files under assets/levels/ with the shipped `levelKey`.

target_sources(velmora-bake-levels PRIVATE src/levels/level_cipher.cpp)

file(GLOB level_files CONFIGURE_DEPENDS ${ASSET_SOURCE}/levels/*.json)
set(level_stamp ${PROJECT_BINARY_DIR}/assets-levels.stamp)
add_custom_command(
  OUTPUT ${level_stamp}
  COMMAND velmora-bake-levels ${ASSET_SOURCE}/settings.json ${ASSET_SOURCE}/levels ${ASSET_OUTPUT}/JsonLevelData
  COMMAND ${CMAKE_COMMAND} -E touch ${level_stamp}
  DEPENDS velmora-bake-levels ${ASSET_SOURCE}/settings.json ${level_files}
  VERBATIM)
add_assets(levels ${level_stamp})
