#pragma once

#include <array>
#include <span>

#include "core/prelude.h"
#include "home/maps/map_list_data.h"

namespace velmora {

/// How one map looks: a small island seen from the home camera, and the five things that are built on it, each on its
/// own spot. Fronts face -x and +z, towards the camera.
struct MapScenery {
  /// The name of its map, and of its template "Maps/" + name.
  const char* name;
  /// The sky while it is shown.
  Color skyTop, skyBottom;
  Color ground, soil;
  /// Each adds the models of one part to its node. Moving things carry a MapAnimation, which plays once the map is
  /// finished.
  std::array<void (*)(Node&), kPartsPerMap> parts;
  std::array<Vec3, kPartsPerMap> spots;
};

/// Every map that can be built, in order.
std::span<const MapScenery> AllScenery();
/// The map still to come: an island with a building site, and its sky.
const MapScenery& ComingSoonScenery();
void BuildComingSoon(Node& root);

/// The island that a map stands on, its top at y = 0. Each of its models is one of the map's ground renderers.
void BuildGround(Node& root, const MapScenery& scenery);

}  // namespace velmora
