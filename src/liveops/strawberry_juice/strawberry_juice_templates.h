#pragma once

namespace velmora {

void RegisterStrawberryJuiceTemplates();

}  // namespace velmora
