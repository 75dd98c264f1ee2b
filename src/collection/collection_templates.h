#pragma once

namespace velmora {

void RegisterCollectionTemplates();

}  // namespace velmora
