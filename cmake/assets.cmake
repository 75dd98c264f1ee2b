# Turns assets/ into share/velmora/. Each kind that needs baking has its rules in a cmake/assets_*.cmake.

set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/share/velmora)

# Makes the programs wait for these outputs of add_custom_command.
function(add_assets name)
  add_custom_target(assets-${name} DEPENDS ${ARGN})
  add_dependencies(assets assets-${name})
endfunction()

# Ships a folder of assets/ as it is.
function(copy_assets folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ASSET_SOURCE}/${folder}/*)
  set(stamp ${PROJECT_BINARY_DIR}/assets-${folder}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSET_OUTPUT}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ASSET_SOURCE}/${folder} ${ASSET_OUTPUT}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files})
  add_assets(${folder} ${stamp})
endfunction()

copy_assets(pictures)
configure_file(${ASSET_SOURCE}/settings.json ${ASSET_OUTPUT}/settings.json COPYONLY)

file(GLOB asset_rules CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/assets_*.cmake)
foreach(rules ${asset_rules})
  include(${rules})
endforeach()
