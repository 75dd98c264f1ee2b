#pragma once

namespace velmora {

void RegisterRaceTemplates();

}  // namespace velmora
