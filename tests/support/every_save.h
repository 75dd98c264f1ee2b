#pragma once

#include <memory>
#include <vector>

#include "core/user.h"
#include "engine/engine.h"
#include "engine/host/prefs.h"

namespace velmora {

// Each record saved from its making on, as a kill at that moment would leave it on the disk: a payout must be in each
// whole or not at all.
class EverySave {
 public:
  EverySave() {
    Prefs::onSaved.Add(&App(), [saves = m_Saves] { saves->push_back(User::Parse(Prefs::GetString("USER_DATA"))); });
  }

  const std::vector<std::unique_ptr<UserData>>& Saves() const { return *m_Saves; }

 private:
  std::shared_ptr<std::vector<std::unique_ptr<UserData>>> m_Saves =
      std::make_shared<std::vector<std::unique_ptr<UserData>>>();
};

}  // namespace velmora
