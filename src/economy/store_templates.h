#pragma once

namespace velmora {

// The store, the mini stores and the offers.
void RegisterStoreTemplates();

}  // namespace velmora
