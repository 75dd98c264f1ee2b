#pragma once

namespace velmora {

void RegisterSeasonPassTemplates();

}  // namespace velmora
