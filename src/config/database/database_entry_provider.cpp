/*
 * On waking, finds the node's components that implement IDatabaseEntry and passes each the same
 * data-set and entry ids, logging an error if there are none.
 */
#include "config/database/database_entry_provider.h"

namespace velmora {

void DatabaseEntryProvider::OnWake() {
  // Collecting first keeps the walk over the component list apart from the loads.
  std::vector<IDatabaseEntry*> entries;
  for (const auto& component : node.ComponentList()) {
    if (auto* entry = dynamic_cast<IDatabaseEntry*>(component.get())) entries.push_back(entry);
  }
  for (IDatabaseEntry* entry : entries) entry->LoadDatabaseProperties(_customDataSetId, _entryId);
  if (!entries.empty()) return;
  Log::Error(
      "[Database] Could not provide properties for entry: {}. Make sure that associated components derive from "
      "IDatabaseEntry interface.",
      _entryId);
}

}  // namespace velmora
