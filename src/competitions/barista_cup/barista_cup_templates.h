#pragma once

namespace velmora {

void RegisterBaristaCupTemplates();

}  // namespace velmora
