#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace engine {

// Stops the routines and tweens it was given to when its source is cancelled. An empty token never does.
class CancelToken {
 public:
  bool IsCancelled() const { return m_State && m_State->cancelled; }
  // Calls back on cancellation, or now if that has happened, unless `owner` is gone or has called Forget.
  void OnCancel(const Object* owner, Callback callback) const {
    if (IsCancelled()) return callback();
    if (m_State) m_State->listeners.Add(owner, std::move(callback));
  }
  void Forget(const Object* owner) const {
    if (m_State) m_State->listeners.Remove(owner);
  }

 private:
  friend class CancelSource;
  struct State {
    bool cancelled = false;
    Signal<> listeners;
  };
  std::shared_ptr<State> m_State;
};

class CancelSource {
 public:
  CancelSource() { m_Token.m_State = std::make_shared<CancelToken::State>(); }

  CancelToken Token() const { return m_Token; }
  void Cancel() const {
    if (!std::exchange(m_Token.m_State->cancelled, true)) std::exchange(m_Token.m_State->listeners, {})();
  }

 private:
  CancelToken m_Token;
};

}  // namespace engine
