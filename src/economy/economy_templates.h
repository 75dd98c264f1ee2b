#pragma once

namespace velmora {

// The screens of a level's end, the lives, the stores and the offers.
void RegisterEconomyTemplates();

}  // namespace velmora
