#pragma once

#include <string>
#include <vector>

namespace velmora {

// Makes the scenes known by name. A run passes through "Splash" and "Main" once, and then moves between the others.
void RegisterScenes();

// Where `--scene` can end the boot: the ones that a player reaches, and the developers' own.
const std::vector<std::string>& StartScenes();
// Makes the boot end in that scene. Throws, listing the scenes, for any other name.
void StartIn(const std::string& scene);

}  // namespace velmora
