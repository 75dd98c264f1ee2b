#pragma once

#include "core/prelude.h"

namespace velmora {

/// A component that takes its properties from an entry of a data set.
class IDatabaseEntry {
 public:
  virtual void LoadDatabaseProperties(const std::string& databaseId, const std::string& entryId) = 0;

 protected:
  ~IDatabaseEntry() = default;
};

/// On waking, tells every IDatabaseEntry of its node which entry it is.
class DatabaseEntryProvider : public Component {
 public:
  explicit DatabaseEntryProvider(std::string entryId, std::string customDataSetId = "")
      : _entryId(std::move(entryId)), _customDataSetId(std::move(customDataSetId)) {}

 private:
  void OnWake() override;

  std::string _entryId;
  std::string _customDataSetId;
};

}  // namespace velmora
