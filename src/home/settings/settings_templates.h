#pragma once

namespace velmora {

void RegisterSettingsTemplates();

}  // namespace velmora
