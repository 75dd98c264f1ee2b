#pragma once

#include "core/singleton.h"

namespace velmora {

/// Starts the crash reporter, and at every error hands it the saved record and the name of the level.
class CrashManager : public Singleton<CrashManager> {
 private:
  void OnAwake() override;
};

}  // namespace velmora
