#pragma once

namespace velmora {

/// Glued pairs, the rope, the spawner, express trays and their countdown, and the locks' bursts.
void RegisterObstacleTemplates();

}  // namespace velmora
