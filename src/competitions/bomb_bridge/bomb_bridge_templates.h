#pragma once

namespace velmora {

void RegisterBombBridgeTemplates();
/// The duel's own scene.
void BuildBombBridgeScene();

}  // namespace velmora
