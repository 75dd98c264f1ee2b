#pragma once

namespace velmora {

void RegisterCoffeeMissionTemplates();

}  // namespace velmora
