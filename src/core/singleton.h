#pragma once

#include "core/prelude.h"

namespace velmora {

/// Base of the persistent managers, each on a root node of its own. The first T becomes `instance` and outlives every
/// scene; a later copy removes its node without ever running.
template <class T>
class Singleton : public Component {
 public:
  static inline Handle<T> instance;

 protected:
  /// The manager's set-up.
  virtual void OnAwake() {}

 private:
  void OnWake() final {
    if (instance) {
      SetEnabled(false);
      return node.Destroy();
    }
    instance = static_cast<T*>(this);
    node.KeepAcrossScenes();
    OnAwake();
  }
};

}  // namespace velmora
