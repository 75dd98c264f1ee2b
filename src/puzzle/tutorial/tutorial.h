#pragma once

#include "core/prelude.h"

namespace velmora {

/// A lesson that a level carries, as a component of the level's node.
class Tutorial {
 public:
  /// What the level's data says. Input stays open either way.
  virtual bool IsLockControl() const = 0;
  /// Starts the lesson.
  virtual void Setup() = 0;
  virtual void Hide() = 0;

 protected:
  ~Tutorial() = default;
};

}  // namespace velmora
