#pragma once

namespace velmora {

// Makes the scenes known by name. A run passes through "Splash" and "Main" once, and then moves between the others.
void RegisterScenes();

}  // namespace velmora
