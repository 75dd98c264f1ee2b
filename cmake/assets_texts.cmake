# Joins the files of assets/texts/ into the game's text table.

target_sources(velmora-bake-texts PRIVATE src/engine/base/json.cpp src/engine/base/strings.cpp src/engine/host/files.cpp)

file(GLOB text_files CONFIGURE_DEPENDS ${ASSET_SOURCE}/texts/*.txt)
set(text_table ${ASSET_OUTPUT}/MasterData/LocalizedData.json)
add_custom_command(
  OUTPUT ${text_table}
  COMMAND velmora-bake-texts ${text_table} ${text_files}
  DEPENDS velmora-bake-texts ${text_files}
  VERBATIM)
add_assets(texts ${text_table})
