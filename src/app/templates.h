#pragma once

namespace velmora {

// Makes every folder's screens and objects known by name.
void RegisterTemplates();

}  // namespace velmora
