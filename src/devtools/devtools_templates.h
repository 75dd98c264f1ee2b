#pragma once

namespace velmora {

void RegisterDevtoolsTemplates();

}  // namespace velmora
