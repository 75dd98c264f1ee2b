#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

// Tells whether an Object is still there. Cheap to copy; main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : m_State(other.m_State) {
    if (m_State) ++m_State->watchers;
  }
  Life(Life&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(m_State, other.m_State);
    return *this;
  }
  ~Life() {
    if (m_State && --m_State->watchers == 0) delete m_State;
  }

  bool Alive() const { return m_State && m_State->alive; }
  // True once the object has been destroyed; a Life that watches nothing never ends.
  bool Ended() const { return m_State && !m_State->alive; }
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  struct State {
    int watchers = 1;
    bool alive = true;
  };
  State* m_State = nullptr;
};

// Anything that handles can refer to and that can own a subscription.
class Object {
 public:
  Object() { m_Life.m_State = new Life::State; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  const Life& GetLife() const { return m_Life; }

  // A callback that does nothing once this object is gone: Bind(&Shop::OnBought) or Bind([this](bool paid) { ... }).
  template <class Function>
  auto Bind(Function function) {
    return [life = m_Life, function = std::move(function)](auto&&... arguments) mutable {
      if (life.Alive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
  }
  template <class Self, class Result, class... Arguments>
  auto Bind(Result (Self::*method)(Arguments...)) {
    return [life = m_Life, self = static_cast<Self*>(this), method](Arguments... arguments) {
      if (life.Alive()) (self->*method)(std::forward<Arguments>(arguments)...);
    };
  }

 protected:
  // Empties every handle to this object ahead of its deletion.
  void Expire() { m_Life.m_State->alive = false; }

 private:
  Life m_Life;
};

}  // namespace engine
