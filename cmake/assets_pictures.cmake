# Rasterises each picture under assets/pictures/, and the built-in shapes, at once, twice and four times their native
# size (as kBakedScales says): the game draws them from these pixels and needs no SVG library of its own.

pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0)
target_sources(velmora-bake-pictures PRIVATE src/engine/host/files.cpp)
target_link_libraries(velmora-bake-pictures PRIVATE PkgConfig::svg)

# The SVG library keeps some of what it loads until the process ends.
set(bake_pictures ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.txt
                  $<TARGET_FILE:velmora-bake-pictures>)
set(baked_folder ${ASSET_OUTPUT}/baked_pictures)
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE}/pictures ${ASSET_SOURCE}/pictures/*.svg)
set(baked)
foreach(picture ${pictures})
  string(REGEX REPLACE "\\.svg$" "" name ${picture})
  add_custom_command(
    OUTPUT ${baked_folder}/${name}.pixels ${baked_folder}/${name}@2x.pixels ${baked_folder}/${name}@4x.pixels
    COMMAND ${bake_pictures} 1 ${baked_folder}/${name}.pixels ${ASSET_SOURCE}/pictures/${picture}
    COMMAND ${bake_pictures} 2 ${baked_folder}/${name}@2x.pixels ${ASSET_SOURCE}/pictures/${picture}
    COMMAND ${bake_pictures} 4 ${baked_folder}/${name}@4x.pixels ${ASSET_SOURCE}/pictures/${picture}
    DEPENDS velmora-bake-pictures ${ASSET_SOURCE}/pictures/${picture}
    VERBATIM)
  list(APPEND baked ${baked_folder}/${name}.pixels)
endforeach()
set(shapes)
foreach(shape disc glow ring sparkle star)
  list(APPEND shapes ${baked_folder}/shape/${shape}.pixels ${baked_folder}/shape/${shape}@2x.pixels
       ${baked_folder}/shape/${shape}@4x.pixels)
endforeach()
add_custom_command(
  OUTPUT ${shapes}
  COMMAND ${bake_pictures} 1 ${baked_folder}/shape
  COMMAND ${bake_pictures} 2 ${baked_folder}/shape
  COMMAND ${bake_pictures} 4 ${baked_folder}/shape
  DEPENDS velmora-bake-pictures ${PROJECT_SOURCE_DIR}/src/engine/render/raster/baked_pictures.h
  VERBATIM)
add_assets(baked_pictures ${baked} ${shapes})
