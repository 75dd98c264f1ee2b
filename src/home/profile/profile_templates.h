#pragma once

namespace velmora {

void RegisterProfileTemplates();

}  // namespace velmora
