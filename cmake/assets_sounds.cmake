# Renders each score under assets/sounds/ to a WAV file of its name.

find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
target_link_libraries(velmora-bake-sounds PRIVATE PkgConfig::fluidsynth)

function(bake_sounds source_folder output_folder)
  file(GLOB scores CONFIGURE_DEPENDS ${ASSET_SOURCE}/sounds/${source_folder}/*.score)
  set(folder ${ASSET_OUTPUT}/Sounds/${output_folder})
  foreach(score ${scores})
    cmake_path(GET score STEM LAST_ONLY name)
    add_custom_command(
      OUTPUT ${folder}/${name}.wav
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND velmora-bake-sounds ${SOUND_FONT} ${score} ${folder}/${name}.wav
      DEPENDS velmora-bake-sounds ${score}
      VERBATIM)
    list(APPEND baked ${folder}/${name}.wav)
  endforeach()
  add_assets(${source_folder} ${baked})
endfunction()

bake_sounds(sfx Sfx)
bake_sounds(bgm Bgm)
