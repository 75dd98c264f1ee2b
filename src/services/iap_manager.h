#pragma once

#include "core/singleton.h"

namespace velmora {

/// Starts the publisher's services, and notes whether billing came up.
class IAPManager : public Singleton<IAPManager> {
 public:
  /// No purchase may start while this is false.
  static inline bool inited = false;

 private:
  void OnStart() override;
};

}  // namespace velmora
