#pragma once

namespace velmora {

/// The empty level, and the screen that introduces a new kind of element.
void RegisterLevelsTemplates();

}  // namespace velmora
