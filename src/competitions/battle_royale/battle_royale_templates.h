#pragma once

namespace velmora {

void RegisterBattleRoyaleTemplates();

}  // namespace velmora
