#pragma once

namespace velmora {

void RegisterDiggingTemplates();

}  // namespace velmora
