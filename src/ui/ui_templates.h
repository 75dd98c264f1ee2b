#pragma once

namespace velmora {

// The shared popups and the reward screens.
void RegisterUiTemplates();

}  // namespace velmora
